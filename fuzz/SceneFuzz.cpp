// libFuzzer target: the scene description loader on arbitrary text, with the app's classes.
//
// Each input is parsed as JSON (text that is none is no scene description and is passed
// over) and loaded into a fresh scene as the app builds its own: the app's component
// classes and asset loaders, the shipped content/ as the asset folder, the shipped text
// catalogue, a silent audio player and preferences of their own. The creation and enable
// steps run inside the load; then the scene is taken down. The load may fail with
// SceneError only, also from a step that copies a broken template. Other errors inside
// steps are logged, as in the app, and not faults.

#include "app/RegisterClasses.h"
#include "book/MainController.h"
#include "fuzz/FuzzFiles.h"
#include "platform/headless/SilentAudioPlayer.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/storage/ContentJson.h"
#include "platform/storage/PreferencesStore.h"
#include "texts/Translator.h"

#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The fuzzers look for crashes; an input that is refused with a line is fine.
    static const engine::ScopedLogSink quiet([](std::string_view) {});
    RegisterClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024)
        return -1;
    // Parsed as the app parses content/scene.json.
    engine::Json description;
    try {
        description = engine::ParseContentJson<engine::Json>(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const engine::Json::exception&) {
        return -1;
    }

    std::filesystem::path prefs = fuzz::Scratch("scene") / "prefs";
    std::filesystem::remove_all(prefs);
    engine::PreferencesStore preferences(prefs);
    engine::SilentAudioPlayer audio;
    engine::AssetLibrary assets(DUAS_SOURCE_DIR "/content");
    RegisterAssetLoaders(assets);
    auto scene = std::make_unique<engine::Scene>();
    scene->SetAssets(&assets);
    scene->SetAudio(&audio);
    scene->SetPreferences(&preferences);
    Translator::UseCatalogueFolder(*scene, DUAS_SOURCE_DIR "/content/texts");
    try {
        engine::SceneLoader::Load(*scene, description, "fuzz.json");
    } catch (const engine::SceneError&) {
    }
    scene.reset();
    return 0;
}
