#pragma once

#include "platform/scene/Clock.h"
#include "platform/scene/FrameDemand.h"

#include <cstdint>
#include <functional>

namespace engine {

class Scene;

// One frame, in this order: the platform's input (events, keys, pointer dispatch), the
// fixed steps that fell due, start steps of new components, frame steps, the media update
// (audio play heads), layout, drawing, and the end of the frame (destroyed nodes freed,
// keys cleared). The loop paces itself to the scene's target frame rate on its clock.
//
// A loop told to wait when still runs no frame while its scene is still: nothing changed
// since the last frame began (SceneChanges, changes made under SceneChanges::Paced aside),
// no key is waiting and nothing asked for a frame (FrameDemand). It waits on input instead,
// or until the earliest timed ask.
class FrameLoop {
public:
    struct Stages {
        std::function<void()> input;
        std::function<void(double frameSeconds)> media;
        std::function<void()> layout;
        // PictureChanged() says whether the picture may differ from the last frame's.
        std::function<void()> draw;
        // Blocks until input is pending or `seconds` have passed (FrameDemand::Never: no
        // limit). Without it a still frame is one period of the clock in which nothing runs,
        // as a test clock wants.
        std::function<void(double seconds)> waitForInput;
    };

    // A longer frame (a debugger stop, a suspended process) counts as this long, so the
    // fixed steps do not try to catch up all at once.
    static constexpr double MaxFrameSeconds { 0.25 };

    FrameLoop(Scene& scene, Clock& clock) : _scene(scene), _clock(clock) {}

    void SetStages(Stages stages) { _stages = std::move(stages); }
    void SetWaitWhenStill(bool wait) { _waitWhenStill = wait; }
    void RunFrame();

    // For the draw stage: whether the scene changed since the last frame's drawing, or a
    // redraw was asked, or input came in this frame.
    bool PictureChanged() const { return _pictureChanged; }

    long FrameCount() const { return _frameCount; }
    long FixedStepCount() const { return _fixedStepCount; }
    // The frames in which nothing ran because the scene was still (without a wait stage).
    long StillFrameCount() const { return _stillFrameCount; }

private:
    // Whether the frame should run; waits for input or the asked time when still.
    bool Wake(double framePeriod, const FrameDemand::Asks& asks);
    void Run(const FrameDemand::Asks& asks);

    Scene& _scene;
    Clock& _clock;
    Stages _stages;
    bool _started { false };
    bool _waitWhenStill { false };
    bool _pictureChanged { true };
    // When the last frame ran; with a test clock a still frame moves the time on only.
    double _lastFrame { 0 };
    double _lastTurn { 0 };
    // When a timed ask wants the next frame; Never for none.
    double _wake { FrameDemand::Never };
    // The scene's change counts as the last frame began and as its drawing ended.
    std::uint64_t _unpacedAtStart { 0 };
    std::uint64_t _changesAtDraw { 0 };
    double _fixedBacklog { 0 };
    long _frameCount { 0 };
    long _fixedStepCount { 0 };
    long _stillFrameCount { 0 };
};

} // namespace engine
