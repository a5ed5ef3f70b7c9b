#pragma once

#include "platform/scene/Clock.h"

#include <functional>

namespace engine {

class Scene;

// One frame, in this order: the platform's input (events, keys, pointer dispatch), the
// fixed steps that fell due, start steps of new components, frame steps, the media update
// (audio play heads), layout, drawing, and the end of the frame (destroyed nodes freed,
// keys cleared). The loop paces itself to the scene's target frame rate on its clock.
class FrameLoop {
public:
    struct Stages {
        std::function<void()> input;
        std::function<void(double frameSeconds)> media;
        std::function<void()> layout;
        std::function<void()> draw;
    };

    // A longer frame (a debugger stop, a suspended process) counts as this long, so the
    // fixed steps do not try to catch up all at once.
    static constexpr double MaxFrameSeconds { 0.25 };

    FrameLoop(Scene& scene, Clock& clock) : _scene(scene), _clock(clock) {}

    void SetStages(Stages stages) { _stages = std::move(stages); }
    void RunFrame();

    long FrameCount() const { return _frameCount; }
    long FixedStepCount() const { return _fixedStepCount; }

private:
    Scene& _scene;
    Clock& _clock;
    Stages _stages;
    bool _started { false };
    double _lastFrame { 0 };
    double _fixedBacklog { 0 };
    long _frameCount { 0 };
    long _fixedStepCount { 0 };
};

} // namespace engine
