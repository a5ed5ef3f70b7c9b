#pragma once

namespace engine {

// Where the frame loop gets its time from: the wall clock in the app, a test clock in
// headless runs, so that "run 30 frames" gives the same result every time.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start.
    virtual double Now() const = 0;
    // Returns at `seconds` or later (at once when that moment has passed).
    virtual void SleepUntil(double seconds) = 0;
};

} // namespace engine
