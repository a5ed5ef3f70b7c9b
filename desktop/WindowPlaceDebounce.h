#pragma once

#include "desktop/WindowPlacement.h"

#include <optional>

namespace desktop {

// When the window's place is written while the app runs, so that an app that is killed keeps
// it too: once the reader has let it stand for QuietSeconds, not at every step of a drag (a
// durable write takes milliseconds and a drag moves every frame), and only a place that
// differs from the one last written or read.
class WindowPlaceDebounce {
public:
    static constexpr double QuietSeconds { 0.5 };

    WindowPlaceDebounce() = default;
    // `stored`: the place the preferences hold, which needs no writing again.
    explicit WindowPlaceDebounce(std::optional<WindowPlace> stored) : _written(stored) {}

    // The place the window has at `now` (seconds on a steady clock), every frame; the place to
    // write once it has stood still long enough, else nothing.
    std::optional<WindowPlace> Follow(const WindowPlace& place, double now);
    // Seconds from `now` until the place that waits is due (0 when it is), so that a loop
    // which waits while the screen is still wakes for it; nothing when none waits.
    std::optional<double> DueIn(double now) const;

private:
    std::optional<WindowPlace> _written;
    std::optional<WindowPlace> _seen;
    double _seenSince { 0 };
};

} // namespace desktop
