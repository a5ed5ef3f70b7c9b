#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <random>
#include <string>

namespace engine {
class Scene;
} // namespace engine

namespace monkey {

enum class EventKind {
    // A tap inside a control that a finger reaches now (a button, a toggle, the slider).
    TapControl,
    // A tap on one of the start screen's language controls, while they are in reach.
    TapLanguage,
    // A tap anywhere on the screen.
    TapAnywhere,
    // A quick drag across a good part of the screen, mostly sideways.
    Swipe,
    // A slow drag, or a finger that moves a little while it rests.
    Drag,
    Wheel,
    // Back, home or menu (only in Android runs).
    Key,
    // The system pauses the app; a resume is always the next event.
    Pause,
    Resume,
    // Frames with no input, for animations to run on.
    Wait,
    // The app quits and starts again on the same preferences.
    Restart
};

const char* KindName(EventKind kind);

// One event: driver script lines (nothing for a restart) that run through the same pointer,
// key and pause hooks as a driver script. Positions are whole screen units, y down.
struct Event {
    EventKind kind { EventKind::Wait };
    std::string script;
    // For taps aimed at a control: its node path.
    std::string target;
};

// Random reader input drawn from a seeded std::mt19937: the same seed on the same scene
// states gives the same events. Taps lean toward the controls that are in reach.
class InputGenerator {
public:
    // The reference screen, in screen units.
    static constexpr float ScreenWidth { 1080 };
    static constexpr float ScreenHeight { 1920 };

    InputGenerator(std::uint32_t seed, bool android) : _random(seed), _android(android) {}

    // The next event for the scene as it stands.
    Event Next(engine::Scene& scene);

private:
    int Int(int low, int high);
    float Real(float low, float high);
    bool Chance(double p);
    EventKind PickKind();
    // A tap inside one of the controls that `accept` takes (all of them when it takes all);
    // false when none is in reach.
    template <class Accept> bool AimAtControl(engine::Scene& scene, Event& event, Accept&& accept);
    Event TapAnywhere();
    Event Swipe();
    Event Drag();
    Event Wheel();
    Event Key();
    Event Wait(engine::Scene& scene);

    std::mt19937 _random;
    bool _android { false };
    bool _paused { false };
};

} // namespace monkey
