/*
 * Switches the scene's palette and keeps the choice in the preferences, both through one
 * ThemeState per scene. SetTheme changes the palette first and then hands the theme's name to the
 * state's writer, while RestoreTheme goes from ReadTheme straight to the palette and writes
 * nothing. A failed write surfaces later, when the next SetTheme or FinishThemeWrite takes it from
 * the writer.
 */
#include "settings/Theme.h"

#include "platform/scene/ColorRoles.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "settings/PreferenceWriter.h"

#include <exception>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace settings {

namespace {

// The scene's theme: one per app, as its palette in use is; and the writer that keeps it.
struct ThemeState {
    Theme theme { Theme::Light };
    // Null until the first SetTheme in a scene that has preferences; restoring a theme leaves it
    // null.
    std::unique_ptr<PreferenceWriter> writer;
};

void LogWriteFailure(ThemeState& state) {
    if (!state.writer)
        return;
    if (std::optional<std::string> failure = state.writer->TakeFailure())
        engine::LogError(fmt::format("preferences: cannot keep {}: {}", ThemeKey, *failure));
}

void Use(engine::Scene& scene, Theme theme) {
    scene.Context<ThemeState>().theme = theme;
    // A scene without the palette (a test's, the demonstration) keeps its colours.
    engine::ColorRoles::Of(scene).Use(ThemeName(theme));
}

} // namespace

std::string_view ThemeName(Theme theme) { return theme == Theme::Dark ? "dark" : "light"; }

// Names match exactly: "Dark" gives nullopt, which ReadTheme logs and replaces by Light.
std::optional<Theme> ThemeNamed(std::string_view name) {
    if (name == "light")
        return Theme::Light;
    if (name == "dark")
        return Theme::Dark;
    return std::nullopt;
}

Theme CurrentTheme(const engine::Scene& scene) {
    const ThemeState* state = scene.FindContext<ThemeState>();
    return state ? state->theme : Theme::Light;
}

void SetTheme(engine::Scene& scene, Theme theme) {
    Use(scene, theme);
    engine::PreferencesStore* store = scene.Preferences();
    if (!store)
        return;
    ThemeState& state = scene.Context<ThemeState>();
    // Takes the earlier write's failure before a new write starts; on the first switch there is no
    // writer and nothing to log.
    LogWriteFailure(state);
    if (!state.writer)
        state.writer = std::make_unique<PreferenceWriter>(ThemeKey);
    state.writer->Write(*store, std::string(ThemeName(theme)));
}

void FinishThemeWrite(engine::Scene& scene) {
    ThemeState* state = scene.FindContext<ThemeState>();
    if (!state || !state->writer)
        return;
    // The wait comes first, so that a write still under way has ended before its failure is asked
    // for.
    state->writer->Wait();
    LogWriteFailure(*state);
}

void ToggleTheme(engine::Scene& scene) {
    SetTheme(scene, CurrentTheme(scene) == Theme::Light ? Theme::Dark : Theme::Light);
}

Theme ReadTheme(const engine::PreferencesStore* store) {
    if (!store)
        return Theme::Light;
    std::string text;
    try {
        // Asked before reading, so that a start with nothing kept gives Light without a log line.
        if (!store->HasKey(ThemeKey))
            return Theme::Light;
        text = store->ReadString(ThemeKey);
    } catch (const std::exception& error) {
        engine::LogError(fmt::format("preferences: {}: {}; using light", ThemeKey, error.what()));
        return Theme::Light;
    }
    if (std::optional<Theme> theme = ThemeNamed(text))
        return *theme;
    // Quoted and escaped, so that a stray line break keeps the report on one line.
    engine::LogError(fmt::format("preferences: {} holds {}, not light or dark; using light", ThemeKey,
                                 nlohmann::json(text.substr(0, 40)).dump()));
    return Theme::Light;
}

void RestoreTheme(engine::Scene& scene) { Use(scene, ReadTheme(scene.Preferences())); }

} // namespace settings
