#pragma once

#include "platform/scene/Clock.h"

#include <SDL.h>

namespace engine {

// The wall clock of a windowed run: SDL's performance counter, and SDL_Delay to wait.
class SdlClock : public Clock {
public:
    double Now() const override {
        return static_cast<double>(SDL_GetPerformanceCounter() - _start) / static_cast<double>(_frequency);
    }
    void SleepUntil(double seconds) override {
        double wait = seconds - Now();
        // SDL_Delay sleeps whole milliseconds; the rest of the wait is left to the next frame.
        if (wait > 0.001)
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }

private:
    Uint64 _start { SDL_GetPerformanceCounter() };
    Uint64 _frequency { SDL_GetPerformanceFrequency() };
};

} // namespace engine
