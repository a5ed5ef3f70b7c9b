#include "platform/scene/FrameLoop.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {
template <class Stage> void RunStage(const Stage& stage, const char* name) {
    if (stage)
        Guarded(stage, [name] { return std::string("frame stage ") + name; });
}
} // namespace

void FrameLoop::RunFrame() {
    double framePeriod = 1.0 / std::max(1, _scene.TargetFrameRate());
    if (!_started) {
        _started = true;
        _lastFrame = _clock.Now() - framePeriod;
    }
    _clock.SleepUntil(_lastFrame + framePeriod);
    double now = _clock.Now();
    double frameSeconds = std::min(now - _lastFrame, MaxFrameSeconds);
    _lastFrame = now;
    _scene.SetFrameTime(static_cast<float>(frameSeconds));

    RunStage(_stages.input, "input");

    // Components added during this frame's input get their start before any fixed step.
    _scene.RunStartSteps();
    double fixedStep = _scene.FixedTimeStep();
    _fixedBacklog += frameSeconds;
    // A small tolerance keeps 0.02 s steps on a 1/50 s test clock from drifting by one.
    while (_fixedBacklog >= fixedStep - 1e-9) {
        _fixedBacklog -= fixedStep;
        _scene.RunFixedSteps();
        ++_fixedStepCount;
    }
    _scene.RunStartSteps();
    _scene.RunFrameSteps();

    if (_stages.media)
        Guarded([&] { _stages.media(frameSeconds); }, [] { return std::string("frame stage media"); });
    RunStage(_stages.layout, "layout");
    RunStage(_stages.draw, "draw");
    _scene.EndFrame();
    ++_frameCount;
}

} // namespace engine
