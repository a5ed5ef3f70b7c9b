#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"

namespace settings {

// The theme for the scene description: controls bind to SetTheme (0 light, 1 dark) and
// Toggle. Created with the app's scene, it puts the remembered theme in use before anything
// is drawn.
class ThemeControl : public engine::Component {
public:
    void SetTheme(int theme);
    void Toggle();

    static void Describe(engine::ClassTable<ThemeControl>& table);

protected:
    void OnCreate() override;
    // Going to the background may be the app's end: the choice is on disk before.
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

} // namespace settings
