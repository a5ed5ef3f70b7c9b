#pragma once

#include <optional>
#include <string_view>

namespace engine {
class PreferencesStore;
class Scene;
} // namespace engine

namespace settings {

// The app's two looks. Each names a palette of the scene description ("light", "dark"):
// every colour written there as a role ("@text") follows the theme in use.
enum class Theme { Light, Dark };

// The theme in use in the scene's app; Light until one is set.
Theme CurrentTheme(const engine::Scene& scene);
// Uses the theme's palette (every colour bound to a role is rewritten in the call, so the
// next frame draws the new look) and remembers the choice under ThemeKey: written off the
// frame thread, since a durable write outlasts a frame; a write that failed is logged at the
// next switch or FinishThemeWrite.
void SetTheme(engine::Scene& scene, Theme theme);
void ToggleTheme(engine::Scene& scene);
// Returns once the choices made so far are written (the app going to the background or
// quitting; tests). The scene's end waits for them too.
void FinishThemeWrite(engine::Scene& scene);

// The choice as the preferences keep it.
inline constexpr const char* ThemeKey { "Theme" };
std::string_view ThemeName(Theme theme);
std::optional<Theme> ThemeNamed(std::string_view name);

// The remembered theme: Light when nothing is kept; a value that is no theme's name, or a
// key that cannot be read, is Light too, with one log line naming the key.
Theme ReadTheme(const engine::PreferencesStore* store);
// Uses the remembered theme without writing it back: what the app does as it starts.
void RestoreTheme(engine::Scene& scene);

} // namespace settings
