#pragma once

#include "desktop/DesktopKeys.h"
#include "desktop/SidewaysWheel.h"
#include "platform/core/Math.h"

#include <functional>

namespace engine {
class Scene;
class SnappingCarousel;
} // namespace engine

namespace desktop {

struct ReadingView;

// The desktop's keys and sideways wheel, a layer beside the phone's keys: the app runs it on
// every platform but Android, in the input stage after the platform's events, and gives it
// the pointer's wheel first (PointerDispatcher::SetWheelFilter).
//
// ← → PageUp PageDown turn the pages of the carousel shown, with its snap (held, they go on
// turning); ↑ ↓ scroll the view shown as a wheel notch does, Home and End take it to its top
// and bottom; Space plays or pauses the shown page's recitation; Escape and Backspace step
// back as the phone's back key does (MainController::StepBack, which quits from the start
// screen only); Ctrl+F opens the search; Ctrl+= Ctrl+- Ctrl+0 step the text size up, down
// and back to 100 %; F11 toggles full screen.
class DesktopInput {
public:
    struct Hooks {
        std::function<void()> toggleFullScreen;
    };

    DesktopInput(engine::Scene& scene, Hooks hooks) : _scene(scene), _hooks(std::move(hooks)) {}

    // Acts on the frame's key presses, in the order they came.
    void Update();
    // A wheel turn at a canvas point, before the scroll views see it; returns whether it took
    // it. A sideways turn over a carousel turns its pages, one a gesture (SidewaysWheel);
    // elsewhere it is dropped, unless a view there scrolls sideways itself: a page must not
    // run up and down under a sideways swipe.
    bool Wheel(engine::Vec2 position, engine::Vec2 delta);

private:
    void Act(KeyAction action);
    void PlayOrPause(const ReadingView& view);

    engine::Scene& _scene;
    Hooks _hooks;
    SidewaysWheel _sideways;
};

// The page `step` pages on from the selected one (−1 the previous), stopping at the ends.
void TurnPage(engine::SnappingCarousel& carousel, int step);

} // namespace desktop
