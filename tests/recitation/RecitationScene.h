#pragma once

#include "platform/headless/SilentAudioPlayer.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "recitation/ArabicTextBlock.h"
#include "recitation/ArabicTextController.h"
#include "recitation/AudioConrol.h"
#include "recitation/RecitationClasses.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A scene for the recitation components, built from a description as the app builds its own.
// Its content folder holds real Ogg clips under clips/ and empty picture files under
// pictures/ whose names give their pixel size ("1000x2000.png"): sizes are all the
// components read of a picture.
class RecitationScene {
public:
    RecitationScene() : _content(MakeFolder()), _assets(_content) {
        // The registry is one instance for the whole process, so these registrations are repeated
        // for each scene a test builds.
        auto& registry = engine::ClassRegistry::Instance();
        engine::RegisterUiClasses(registry);
        RegisterRecitationClasses(registry);

        // copy_file does not create missing folders, so both must exist first.
        std::filesystem::create_directories(_content / "clips");
        std::filesystem::create_directories(_content / "pictures");
        for (const char* name : { "tone_1000ms_48k_stereo.ogg", "tone_1500ms_22k_mono.ogg" })
            std::filesystem::copy_file(std::filesystem::path(DUAS_MEDIA_DATA) / name,
                                       _content / "clips" / name);
        _assets.SetLoader<engine::AudioClip>(
            [](const std::filesystem::path& file) { return std::make_shared<engine::AudioClip>(file); });
        // The size comes from the file name alone: "500x250" is split at the x into 500 and 250,
        // and the file is never decoded here.
        _assets.SetLoader<engine::Picture>([](const std::filesystem::path& file) {
            std::string stem = file.stem().string();
            std::size_t x = stem.find('x');
            return std::make_shared<engine::Picture>(file, std::stoi(stem.substr(0, x)),
                                                     std::stoi(stem.substr(x + 1)));
        });
        scene.SetAssets(&_assets);
        scene.SetAudio(&audio);
    }
    ~RecitationScene() {
        // Members are destroyed in reverse order, so _assets goes before the scene. Switching the
        // root off here lets the components shut down while assets, audio and folder still exist.
        scene.Root().SetActive(false);
        std::error_code ignored;
        std::filesystem::remove_all(_content, ignored);
    }
    // The scene is handed the addresses of this object's _assets and audio, which a copy would go
    // on sharing.
    RecitationScene(const RecitationScene&) = delete;
    RecitationScene& operator=(const RecitationScene&) = delete;

    // Makes an empty picture file of that size and returns its content path.
    std::string PicturePath(int width, int height) {
        std::string path = "pictures/" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // when the path is returned.
        std::ofstream(_content / path).put('\0');
        return path;
    }

    void Load(const std::string& description) {
        engine::SceneLoader::Load(scene, engine::Json::parse(description), "scene.json");
    }
    // The result of Find is dereferenced unchecked, so the path must name an existing node. Get
    // asks the same of the component.
    engine::Node& At(const char* path) { return *scene.Root().Find(path); }
    template <class T> T& Get(const char* path) { return *At(path).GetComponent<T>(); }

    engine::SilentAudioPlayer audio;
    engine::Scene scene;

private:
    // Static, because it runs while the members are still being initialised.
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duas-recitation-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        return pattern;
    }

    // Must stay ahead of _assets, which is constructed from it.
    std::filesystem::path _content;
    engine::AssetLibrary _assets;
};

// Relative to the content folder. The names must match the files that the constructor copies.
inline constexpr const char* OneSecondClip { "clips/tone_1000ms_48k_stereo.ogg" };
inline constexpr const char* LongerClip { "clips/tone_1500ms_22k_mono.ogg" };
