#include "platform/sdl/SdlEventWait.h"

#include <SDL.h>

#include <cmath>
#include <limits>

namespace engine {

void WaitForEvents(double seconds) {
    if (std::isinf(seconds)) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // Whole milliseconds, rounded up so that a timed frame is never woken early.
    double milliseconds = std::ceil(seconds * 1000.0);
    int timeout = milliseconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                  : static_cast<int>(milliseconds);
    SDL_WaitEventTimeout(nullptr, timeout);
}

} // namespace engine
