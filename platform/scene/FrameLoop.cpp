#include "platform/scene/FrameLoop.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"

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
    FrameDemand::Asks asks = _scene.Demand().Take();
    if (!_started) {
        _started = true;
        _lastFrame = _clock.Now() - framePeriod;
        _lastTurn = _lastFrame;
        asks.redraw = true;
    }
    if (!Wake(framePeriod, asks)) {
        ++_frameCount;
        ++_stillFrameCount;
        return;
    }
    Run(asks);
}

bool FrameLoop::Wake(double framePeriod, const FrameDemand::Asks& asks) {
    double due = _lastTurn + framePeriod;
    // Asked during the last frame, so counted from its start; never sooner than the target
    // rate, never later than a frame may last.
    if (asks.within != FrameDemand::Never)
        _wake = std::min(_wake, std::max(due, _lastFrame + std::min(asks.within, MaxFrameSeconds)));
    bool still = _waitWhenStill && asks.within > 0 && !asks.redraw &&
                 SceneChanges::UnpacedCount() == _unpacedAtStart && _scene.Keys().Events().empty();
    if (!still) {
        _clock.SleepUntil(due);
        return true;
    }
    bool timed = _wake != FrameDemand::Never;
    if (_stages.waitForInput) {
        double wait = _wake - _clock.Now();
        if (wait > 0)
            Guarded([&] { _stages.waitForInput(wait); }, [] { return std::string("frame stage wait"); });
        // Time the scene stood still with nothing timed was nobody's: the frame that input
        // wakes counts as one period, as if the loop had run all along.
        if (!timed)
            _lastFrame = _clock.Now() - framePeriod;
        return true;
    }
    _clock.SleepUntil(due);
    _lastTurn = _clock.Now();
    if (!timed)
        _lastFrame = _lastTurn;
    // The same tolerance as the fixed steps': a 1/30 s ask on a 1/90 s clock wakes in three.
    return _lastTurn >= _wake - 1e-9;
}

void FrameLoop::Run(const FrameDemand::Asks& asks) {
    double now = _clock.Now();
    double frameSeconds = std::min(now - _lastFrame, MaxFrameSeconds);
    _lastFrame = now;
    _lastTurn = now;
    _wake = FrameDemand::Never;
    _scene.SetFrameTime(static_cast<float>(frameSeconds));
    _unpacedAtStart = SceneChanges::UnpacedCount();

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
    bool input = _scene.Demand().TakeRedraw() || !_scene.Keys().Events().empty();
    _pictureChanged = asks.redraw || input || SceneChanges::Count() != _changesAtDraw;
    RunStage(_stages.draw, "draw");
    _changesAtDraw = SceneChanges::Count();
    _scene.EndFrame();
    ++_frameCount;
}

} // namespace engine
