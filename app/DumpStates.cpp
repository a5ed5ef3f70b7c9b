/*
 * Describes the running app as JSON for a scene dump. RegisterDumpStates hands SceneDump one
 * function per component type, which reads the component's getters when a dump is taken; App calls
 * it before the scene is built. The remaining functions build larger pieces: DumpAudio makes the
 * sound's object and DumpLearnerState then adds to it, a pair used both in the app's own dump and
 * in the player component's state.
 */
#include "app/DumpStates.h"

#include "book/MainController.h"
#include "find/ContentsScreen.h"
#include "find/KeyScreen.h"
#include "find/NextSectionControl.h"
#include "find/RememberedPlace.h"
#include "find/SearchScreen.h"
#include "platform/headless/SceneDump.h"
#include "platform/layout/CanvasScaler.h"
#include "platform/media/AudioPlayer.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SnappingCarousel.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLabel.h"
#include "recitation/AudioConrol.h"
#include "settings/SettingChoice.h"
#include "settings/SettingsScreen.h"

using engine::Json;

void RegisterDumpStates() {
    // The functions are registered for the process, not for one App, so a second App in the same
    // process must not add them again. They capture nothing, and so depend on no particular scene.
    static bool done = false;
    if (done)
        return;
    done = true;
    engine::SceneDump::AddLiveState<engine::TextLabel>([](const engine::TextLabel& label, Json& state) {
        state["text"] = label.Text();
        state["fontSize"] = label.FontSize();
        state["preferredHeight"] = label.PreferredHeight();
        const auto& lit = label.Highlight();
        // A label with nothing highlighted gets an explicit null, so the key is there either way.
        // Both arms are spelled as Json because the conditional needs one type.
        state["highlight"] = lit ? Json { (*lit)[0], (*lit)[1] } : Json(nullptr);
    });
    engine::SceneDump::AddLiveState<engine::TextField>([](const engine::TextField& field, Json& state) {
        state["text"] = field.Text();
        state["focused"] = field.Focused();
        state["caret"] = field.Editor().Caret();
        state["composition"] = field.Editor().Composition();
    });
    engine::SceneDump::AddLiveState<ContentsScreen>(
        [](const ContentsScreen& contents, Json& state) { state["entryCount"] = contents.EntryCount(); });
    engine::SceneDump::AddLiveState<KeyScreen>(
        [](const KeyScreen& key, Json& state) { state["signCount"] = key.SignCount(); });
    engine::SceneDump::AddLiveState<NextSectionControl>(
        [](const NextSectionControl& next, Json& state) { state["target"] = next.Target(); });
    engine::SceneDump::AddLiveState<RememberedPlace>([](const RememberedPlace& place, Json& state) {
        state["language"] = place.Language();
        state["section"] = place.Section();
        state["index"] = place.Index();
    });
    engine::SceneDump::AddLiveState<SearchScreen>([](const SearchScreen& search, Json& state) {
        state["query"] = search.Query();
        // An array from the start, so that a search with no results dumps as an empty list and not
        // as null.
        Json results = Json::array();
        for (const auto& result : search.Results())
            results.push_back({ { "section", result.section }, { "page", result.page } });
        state["results"] = results;
    });
    engine::SceneDump::AddLiveState<SettingsScreen>([](const SettingsScreen& settings, Json& state) {
        state["language"] = settings.ShownLanguage();
        state["aboutCount"] = settings.AboutCount();
    });
    engine::SceneDump::AddLiveState<SettingChoice>(
        [](const SettingChoice& choice, Json& state) { state["chosen"] = choice.Chosen(); });
    engine::SceneDump::AddLiveState<engine::Image>([](const engine::Image& image, Json& state) {
        // Picture, colour and fill amount are scene fields, dumped with their live values.
        state["textureSize"] = { image.TextureWidth(), image.TextureHeight() };
    });
    engine::SceneDump::AddLiveState<engine::Slider>(
        [](const engine::Slider& slider, Json& state) { state["value"] = slider.Value(); });
    engine::SceneDump::AddLiveState<engine::ScrollView>([](const engine::ScrollView& view, Json& state) {
        engine::Vec2 position = view.NormalizedPosition();
        state["normalizedPosition"] = { position.x, position.y };
    });
    // The player drives the scene's one audio player; its state shows under its field's name.
    engine::SceneDump::AddLiveState<AudioConrol>([](const AudioConrol& player, Json& state) {
        const engine::Scene& scene = player.GetScene();
        // DumpAudio takes references, so both pointers are tested before they are followed. With
        // either one unset, the audioSource key is left out.
        if (scene.Audio() && scene.Assets()) {
            state["audioSource"] = DumpAudio(*scene.Audio(), *scene.Assets());
            // Must come second: it adds keys to the object assigned just above, and that
            // assignment would wipe them.
            DumpLearnerState(scene, state["audioSource"]);
        }
    });
    engine::SceneDump::AddLiveState<MainController>([](const MainController& controller, Json& state) {
        // The count is asked of the scene, so two controllers in one scene would report the same
        // number.
        state["numberOfGeneratedPages"] = MainController::NumberOfGeneratedPages(controller.GetScene());
    });
    engine::SceneDump::AddLiveState<engine::SnappingCarousel>(
        [](const engine::SnappingCarousel& carousel, Json& state) {
            state["selectedIndex"] = carousel.SelectedIndex();
            state["elementCount"] = carousel.ElementCount();
            state["shownPage"] = carousel.ShownPage();
        });
}

Json DumpAudio(const engine::AudioPlayer& player, const engine::AssetLibrary& assets) {
    // An empty path, as when no clip is set, is written as null below. The duration comes from the
    // clip itself and stays 0 without one.
    std::string clip = player.Clip() ? assets.PathOf(player.Clip().get()) : std::string();
    double duration = 0;
    if (player.Clip())
        duration = player.Clip()->Length();
    return { { "clip", clip.empty() ? Json(nullptr) : Json(clip) },
             { "playing", player.IsPlaying() },
             { "position", player.Position() },
             { "loop", player.Loop() },
             { "speed", player.Speed() },
             { "elapsed", player.Position() },
             { "duration", duration } };
}

// Adds to an object the caller has already filled. Both keys are set on either path, so a scene
// without a player shows nulls and not a gap.
void DumpLearnerState(const engine::Scene& scene, Json& audio) {
    const AudioConrol* player = scene.FindOne<AudioConrol>();
    if (!player) {
        audio["repeat"] = nullptr;
        audio["word"] = nullptr;
        return;
    }
    audio["repeat"] = { { "count", player->RepeatCount() }, { "done", player->PlaysDone() } };
    int word = player->LitWord();
    // Word 0 is a real word and is written as 0; a negative number such as -1 means none is lit
    // and becomes null.
    audio["word"] = word < 0 ? Json(nullptr) : Json(word);
}

// The arrays carry no names, so their order is part of the format: insets go left, top, right,
// bottom, and canvasArea is x, y, width, height. App adds fullScreen to the returned object.
Json DumpScreen(const engine::CanvasScaler& scaler, float pixelsPerDp) {
    engine::Insets insets = scaler.GetInsets();
    engine::Rect area = scaler.CanvasArea();
    return { { "size", { scaler.WindowSize().x, scaler.WindowSize().y } },
             { "insets", { insets.left, insets.top, insets.right, insets.bottom } },
             { "pixelsPerDp", pixelsPerDp },
             { "canvasArea", { area.x, area.y, area.width, area.height } },
             { "canvasSize", { scaler.CanvasSize().x, scaler.CanvasSize().y } },
             { "scale", scaler.Scale() } };
}
