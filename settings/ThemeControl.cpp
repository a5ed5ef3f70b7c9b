/*
 * Passes the scene description's operations and the app's life-cycle calls on to the theme
 * functions, with the component's own scene.
 */
#include "settings/ThemeControl.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "settings/Theme.h"

#include <stdexcept>
#include <string>

namespace settings {

void ThemeControl::OnCreate() { RestoreTheme(GetScene()); }

void ThemeControl::OnAppPause(bool paused) {
    if (paused)
        FinishThemeWrite(GetScene());
}

void ThemeControl::OnAppQuit() { FinishThemeWrite(GetScene()); }

void ThemeControl::SetTheme(int theme) {
    // Checked before the number becomes a theme: 2 or -1 throws and leaves palette and preferences
    // untouched.
    if (theme != 0 && theme != 1)
        throw std::out_of_range("ThemeControl.SetTheme: " + std::to_string(theme) +
                                " is no theme (0 light, 1 dark)");
    // Qualified, because the bare name would find this class's own one-argument method.
    settings::SetTheme(GetScene(), theme == 0 ? Theme::Light : Theme::Dark);
}

void ThemeControl::Toggle() { ToggleTheme(GetScene()); }

void ThemeControl::Describe(engine::ClassTable<ThemeControl>& table) {
    table.Operation("SetTheme", &ThemeControl::SetTheme).Operation("Toggle", &ThemeControl::Toggle);
}

} // namespace settings
