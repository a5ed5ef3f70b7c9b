/*
 * Fills the process-wide class registry with the component classes of the platform's controls and
 * of the app's own folders, and gives an asset library its loaders for pictures and audio clips.
 * The registry is one shared instance, while loaders are set only on the library passed in.
 */
#include "app/RegisterClasses.h"

#include "book/BookClasses.h"
#include "demo/DemoClasses.h"
#include "find/FindClasses.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Image.h"
#include "recitation/RecitationClasses.h"
#include "saved/SavedClasses.h"
#include "scrolling/ScrollingClasses.h"
#include "settings/SettingsClasses.h"
#include "texts/TextsClasses.h"

void RegisterClasses() {
    auto& registry = engine::ClassRegistry::Instance();
    engine::RegisterUiClasses(registry);
    RegisterTextsClasses(registry);
    RegisterRecitationClasses(registry);
    RegisterBookClasses(registry);
    RegisterSavedClasses(registry);
    RegisterScrollingClasses(registry);
    RegisterFindClasses(registry);
    RegisterSettingsClasses(registry);
    RegisterDemoClasses(registry);
    RegisterSettingsClasses(registry);
}

void RegisterAssetLoaders(engine::AssetLibrary& assets) {
    engine::RegisterPictureLoader(assets);
    // The lambda runs when the library calls for a clip; nothing is opened here.
    assets.SetLoader<engine::AudioClip>(
        [](const std::filesystem::path& file) { return std::make_shared<engine::AudioClip>(file); });
}
