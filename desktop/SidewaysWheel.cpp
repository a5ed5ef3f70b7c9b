/*
 * Adds up wheel movement and reports one turn a gesture: 0.4, 0.4, 0.4 gives 0, 0, 1, then 0 until
 * a pause.
 */
#include "desktop/SidewaysWheel.h"

#include <cmath>

namespace desktop {

int SidewaysWheel::Move(float notches) {
    if (_still >= GestureGap) {
        _moved = 0;
        _turned = false;
    }
    _still = 0;
    if (_turned)
        return 0;
    _moved += notches;
    if (std::abs(_moved) < TurnNotches)
        return 0;
    _turned = true;
    return _moved > 0 ? 1 : -1;
}

} // namespace desktop
