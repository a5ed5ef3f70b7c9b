/*
 * Follow restarts the clock whenever the place changes and hands a place out once it has rested;
 * DueIn reads the same state to tell how long that will still take.
 */
#include "desktop/WindowPlaceDebounce.h"

#include <algorithm>

namespace desktop {

std::optional<WindowPlace> WindowPlaceDebounce::Follow(const WindowPlace& place, double now) {
    if (_seen != place) {
        _seen = place;
        _seenSince = now;
    }
    if (_written == _seen || now - _seenSince < QuietSeconds)
        return std::nullopt;
    // Counts as written from here on, so the next frame does not hand it out again.
    _written = _seen;
    return _written;
}

std::optional<double> WindowPlaceDebounce::DueIn(double now) const {
    if (!_seen || _written == _seen)
        return std::nullopt;
    return std::max(0.0, _seenSince + QuietSeconds - now);
}

} // namespace desktop
