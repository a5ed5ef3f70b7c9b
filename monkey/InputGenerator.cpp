/*
 * Draws one random event at a time and writes it as a line of driver script, looking at the scene
 * only where the choice depends on it. Next settles a pending resume first, then picks a kind by
 * weight, changes it where a key does not fit the run or the screen, and hands over to the method
 * that fills in positions and frame counts. Taps on controls go through VisibleControls and
 * Reaches and fall back to a tap anywhere. All draws come from the one generator, so adding,
 * dropping or reordering a draw changes every event after it for a given seed.
 */
#include "monkey/InputGenerator.h"

#include "book/MainController.h"
#include "monkey/Controls.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioPlayer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace monkey {

namespace {

struct Weight {
    EventKind kind;
    int weight;
};

// Out of 4000: control taps take the largest share, restarts one in 4000 (a new start of
// the app costs as much as a few hundred events).
constexpr std::array Weights {
    Weight { EventKind::TapControl, 1600 }, Weight { EventKind::TapLanguage, 160 },
    Weight { EventKind::TapAnywhere, 400 }, Weight { EventKind::Swipe, 560 },
    Weight { EventKind::Drag, 320 },        Weight { EventKind::Wheel, 240 },
    Weight { EventKind::Key, 240 },         Weight { EventKind::Pause, 120 },
    Weight { EventKind::Wait, 359 },        Weight { EventKind::Restart, 1 },
};

// Tries at finding a control in reach before a control tap becomes a tap anywhere.
constexpr int AimTries { 4 };
// Share of each side kept clear when aiming inside a control.
constexpr float AimMargin { 0.15F };

// Goes by names in the tree: the parent must be called "Languages" and its parent "Start".
// Renaming either node makes language taps count as ordinary control taps.
bool IsLanguageControl(const engine::Node& node) {
    const engine::Node* parent = node.Parent();
    return parent && parent->Name() == "Languages" && parent->Parent() && parent->Parent()->Name() == "Start";
}

// Share of the waits during a recitation that last until it has ended.
constexpr double WaitForTheEnd { 0.02 };
// Share of the keys drawn on the start screen that are sent.
constexpr double KeepKeyOnStartScreen { 0.02 };

// The first chapter stands for the start screen. Without a controller or chapters the answer is
// false, and keys are then sent at their full share.
bool OnStartScreen(engine::Scene& scene) {
    MainController* controller = scene.FindOne<MainController>();
    return controller && !controller->Chapters().empty() && controller->Chapters().front()->ActiveSelf();
}

int Whole(float value) { return static_cast<int>(std::lround(value)); }

} // namespace

const char* KindName(EventKind kind) {
    switch (kind) {
    case EventKind::TapControl:
        return "tap on a control";
    case EventKind::TapLanguage:
        return "tap on a language";
    case EventKind::TapAnywhere:
        return "tap anywhere";
    case EventKind::Swipe:
        return "swipe";
    case EventKind::Drag:
        return "drag";
    case EventKind::Wheel:
        return "wheel";
    case EventKind::Key:
        return "key";
    case EventKind::Pause:
        return "pause";
    case EventKind::Resume:
        return "resume";
    case EventKind::Wait:
        return "wait";
    case EventKind::Restart:
        return "restart";
    }
    return "?";
}

// Both ends are included, so callers pass the last valid value: size - 1 for an index, width - 1
// for a coordinate.
int InputGenerator::Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

float InputGenerator::Real(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_random);
}

bool InputGenerator::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_random) < p; }

// Walks the table, taking each weight off the roll until the rest falls inside an entry. With a
// roll of 1700, TapControl takes off 1600 and leaves 100, which is below 160, so the kind is
// TapLanguage.
EventKind InputGenerator::PickKind() {
    int total = 0;
    for (const Weight& w : Weights)
        total += w.weight;
    int roll = Int(0, total - 1);
    for (const Weight& w : Weights) {
        if (roll < w.weight)
            return w.kind;
        roll -= w.weight;
    }
    // The roll stays below the total, so the loop has returned by now; the line gives the function
    // a value on every path.
    return EventKind::Wait;
}

Event InputGenerator::Next(engine::Scene& scene) {
    // Comes before any draw, so a pause is followed by its resume whatever the dice would say, and
    // the pair uses up no random number for the second half.
    if (_paused) {
        _paused = false;
        return { EventKind::Resume, "resume", {} };
    }
    EventKind kind = PickKind();
    // Outside Android the share of the keys goes to the waits, which then have 359 + 240 = 599 in
    // 4000.
    if (kind == EventKind::Key && !_android)
        kind = EventKind::Wait;
    // On the start screen every key ends the app: most of those keys become taps.
    if (kind == EventKind::Key && OnStartScreen(scene) && !Chance(KeepKeyOnStartScreen))
        kind = EventKind::TapControl;
    Event event;
    switch (kind) {
    case EventKind::TapControl:
        if (AimAtControl(scene, event, [](const engine::Node&) { return true; }))
            return event;
        return TapAnywhere();
    case EventKind::TapLanguage:
        if (AimAtControl(scene, event, IsLanguageControl))
            return event;
        // Out of reach: an ordinary control tap may lead back to the start screen.
        if (AimAtControl(scene, event, [](const engine::Node&) { return true; }))
            return event;
        return TapAnywhere();
    case EventKind::TapAnywhere:
        return TapAnywhere();
    case EventKind::Swipe:
        return Swipe();
    case EventKind::Drag:
        return Drag();
    case EventKind::Wheel:
        return Wheel();
    case EventKind::Key:
        return Key();
    case EventKind::Pause:
        _paused = true;
        return { EventKind::Pause, "pause", {} };
    case EventKind::Resume:
    case EventKind::Wait:
        return Wait(scene);
    case EventKind::Restart:
        return { EventKind::Restart, {}, {} };
    }
    return Wait(scene);
}

// Filters the visible controls, then draws among them without repeats: one that turns out to be
// covered at the chosen point leaves the list before the next try. The event is written only on
// success, so after false the caller can try again with another filter.
template <class Accept>
bool InputGenerator::AimAtControl(engine::Scene& scene, Event& event, Accept&& accept) {
    std::vector<Control> controls = VisibleControls(scene);
    std::erase_if(controls, [&accept](const Control& c) { return !accept(*c.node); });
    // Canvas y runs up from the bottom and script y runs down from the top; the root's height
    // converts between the two.
    float height = scene.Root().Rect().Size().y;
    for (int attempt = 0; attempt < AimTries && !controls.empty(); ++attempt) {
        auto chosen = controls.begin() + Int(0, static_cast<int>(controls.size()) - 1);
        const engine::Rect& r = chosen->visible;
        // Whole screen units inside the control, clear of its edges where it is wide enough.
        int left = static_cast<int>(std::ceil(r.x + r.width * AimMargin));
        int right = static_cast<int>(std::floor(r.Right() - r.width * AimMargin));
        // The top edge gives the smaller script y. On a height of 1920, a control from y 100 to
        // 300 has a margin of 30, so low is 1920 - 300 + 30 = 1650 and high is 1920 - 100 - 30 =
        // 1790.
        int low = static_cast<int>(std::ceil(height - r.Top() + r.height * AimMargin));
        int high = static_cast<int>(std::floor(height - r.y - r.height * AimMargin));
        // Sides of 8 or more, as VisibleControls lists them, leave at least 5.6 between the
        // margins, so a whole number lies there; the centre stands in for a span that holds none.
        int x = left <= right ? Int(left, right) : Whole(r.x + r.width / 2);
        int y = low <= high ? Int(low, high) : Whole(height - r.y - r.height / 2);
        // Only a flagged control costs a raycast. The point is turned back to canvas y first:
        // script y 1700 on a height of 1920 becomes 220.
        if (!chosen->overlapped ||
            Reaches(scene, *chosen->node, { static_cast<float>(x), height - static_cast<float>(y) })) {
            // The kind follows the control that was hit, not the kind that was drawn, so an
            // ordinary control tap landing on a language is reported as a language tap.
            bool language = IsLanguageControl(*chosen->node);
            event.kind = language ? EventKind::TapLanguage : EventKind::TapControl;
            event.script = fmt::format("tap {} {}", x, y);
            event.target = chosen->node->Path();
            return true;
        }
        // Covered by something drawn over it: aim at another one.
        controls.erase(chosen);
    }
    return false;
}

Event InputGenerator::TapAnywhere() {
    int x = Int(0, static_cast<int>(ScreenWidth) - 1);
    int y = Int(0, static_cast<int>(ScreenHeight) - 1);
    return { EventKind::TapAnywhere, fmt::format("tap {} {}", x, y), {} };
}

Event InputGenerator::Swipe() {
    bool sideways = Chance(0.7);
    int x = Int(40, static_cast<int>(ScreenWidth) - 40);
    int y = Int(120, static_cast<int>(ScreenHeight) - 120);
    float length = Real(250, 850) * (Chance(0.5) ? 1.0F : -1.0F);
    float drift = Real(-60, 60);
    // The end is clamped to the screen, which can shorten a swipe: from x 900 a length of 600
    // would end at 1500 and stops at 1079.
    int toX = Whole(std::clamp(static_cast<float>(x) + (sideways ? length : drift), 0.0F, ScreenWidth - 1));
    int toY = Whole(std::clamp(static_cast<float>(y) + (sideways ? drift : length), 0.0F, ScreenHeight - 1));
    return { EventKind::Swipe, fmt::format("drag {} {} {} {} {}", x, y, toX, toY, Int(2, 3)), {} };
}

Event InputGenerator::Drag() {
    int x = Int(0, static_cast<int>(ScreenWidth) - 1);
    int y = Int(0, static_cast<int>(ScreenHeight) - 1);
    int toX = 0;
    int toY = 0;
    int frames = 0;
    if (Chance(0.25)) {
        // A resting finger: movements about the drag threshold, held a few frames.
        toX = std::clamp(x + Int(-15, 15), 0, static_cast<int>(ScreenWidth) - 1);
        toY = std::clamp(y + Int(-15, 15), 0, static_cast<int>(ScreenHeight) - 1);
        frames = Int(1, 3);
    } else {
        toX = Int(0, static_cast<int>(ScreenWidth) - 1);
        toY = Int(0, static_cast<int>(ScreenHeight) - 1);
        frames = Int(3, 6);
    }
    return { EventKind::Drag, fmt::format("drag {} {} {} {} {}", x, y, toX, toY, frames), {} };
}

Event InputGenerator::Wheel() {
    int x = Int(0, static_cast<int>(ScreenWidth) - 1);
    int y = Int(0, static_cast<int>(ScreenHeight) - 1);
    // The sign is drawn apart from the size, so a wheel event has one to four notches either way
    // and never zero.
    int notches = Int(1, 4) * (Chance(0.5) ? 1 : -1);
    return { EventKind::Wheel, fmt::format("wheel {} {} {}", x, y, notches), {} };
}

Event InputGenerator::Key() {
    // Repeats act as weights: back comes up three times in five, home and menu once each.
    static constexpr std::array keys { "back", "back", "back", "home", "menu" };
    const char* key = keys.at(static_cast<std::size_t>(Int(0, static_cast<int>(keys.size()) - 1)));
    return { EventKind::Key, fmt::format("key {}", key), {} };
}

Event InputGenerator::Wait(engine::Scene& scene) {
    // Mostly a moment; now and then, while a recitation plays, until just past its end.
    int frames = Int(1, 4);
    engine::AudioPlayer* audio = scene.Audio();
    // The chance comes last, so it is drawn only while a clip plays.
    if (audio && audio->IsPlaying() && audio->Clip() && Chance(WaitForTheEnd)) {
        // With 1.5 seconds left at 60 frames a second this gives 90 frames, plus 1 to 30 to get
        // past the end. The two max calls keep the count positive when the position is beyond the
        // length or the target rate is zero or less.
        double left = std::max(0.0, audio->Clip()->Length() - audio->Position());
        frames = static_cast<int>(std::ceil(left * std::max(1, scene.TargetFrameRate()))) + Int(1, 30);
    }
    return { EventKind::Wait, fmt::format("frames {}", frames), {} };
}

} // namespace monkey
