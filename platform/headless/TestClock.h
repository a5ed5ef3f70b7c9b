#pragma once

#include "platform/scene/Clock.h"

#include <algorithm>

namespace engine {

// A clock that moves only when the loop waits on it: every frame lasts exactly the
// frame period, whatever the machine's speed.
class TestClock : public Clock {
public:
    double Now() const override { return _now; }
    void SleepUntil(double seconds) override { _now = std::max(_now, seconds); }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now { 0 };
};

} // namespace engine
