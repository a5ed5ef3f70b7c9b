#include "platform/scene/FrameLoop.h"
#include "platform/headless/TestClock.h"
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Points at the lines of the current Loop and is null otherwise. Stepper uses it unchecked, so its
// steps may run only while a Loop exists, and two Loops must not overlap.
std::vector<std::string>* journal = nullptr;

class Stepper : public Component {
protected:
    void OnStart() override { journal->push_back("start"); }
    void OnFixedStep() override { journal->push_back("fixed"); }
    void OnFrame() override { journal->push_back("frame"); }
};

struct Loop {
    Scene scene;
    TestClock clock;
    // Declared after scene and clock, because it is built from them.
    FrameLoop loop { scene, clock };
    std::vector<std::string> lines;

    Loop() {
        journal = &lines;
        loop.SetStages({ [this] { lines.push_back("input"); },
                         [this](double) { lines.push_back("media"); },
                         [this] { lines.push_back("layout"); },
                         [this] { lines.push_back("draw"); },
                         {} });
    }
    ~Loop() { journal = nullptr; }
};

} // namespace

TEST(FrameLoop, OneFrameRunsItsStagesInOrder) {
    Loop l;
    l.scene.SetTargetFrameRate(50);
    l.scene.Root().AddChild("N").AddComponent<Stepper>();
    l.loop.RunFrame();
    l.loop.RunFrame();
    // "start" appears in the first frame only.
    EXPECT_THAT(l.lines, ElementsAre("input", "start", "fixed", "frame", "media", "layout", "draw", "input",
                                     "fixed", "frame", "media", "layout", "draw"));
}

TEST(FrameLoop, FixedStepsFollowTheClockNotTheFrameCount) {
    struct Case {
        int frameRate;
        float fixedStep;
        int frames;
        long expectedFixedSteps;
    };
    // 25 frames a second make 0.04 s a frame, which holds two steps of 0.02 s, so 30 frames give
    // 60. The first frame counts as a full period although the clock has not moved yet.
    const Case cases[] = {
        { 50, 0.02F, 30, 30 },  // one per frame
        { 25, 0.02F, 30, 60 },  // two per frame
        { 100, 0.02F, 30, 15 }, // every other frame
        { 90, 0.02F, 90, 50 },  // one second at the app's rate
    };
    for (const Case& c : cases) {
        Loop l;
        l.scene.SetTargetFrameRate(c.frameRate);
        l.scene.SetFixedTimeStep(c.fixedStep);
        for (int i = 0; i < c.frames; ++i)
            l.loop.RunFrame();
        EXPECT_EQ(l.loop.FixedStepCount(), c.expectedFixedSteps) << c.frameRate << " fps";
        // The first frame starts at once; every later one waits one frame period.
        EXPECT_NEAR(l.clock.Now(), (c.frames - 1) / static_cast<double>(c.frameRate), 1e-9);
    }
}

TEST(FrameLoop, LongStallCountsAsAQuarterSecond) {
    Loop l;
    l.scene.SetTargetFrameRate(50);
    l.loop.RunFrame();
    l.clock.Advance(10);
    l.loop.RunFrame();
    EXPECT_FLOAT_EQ(l.scene.FrameTime(), 0.25F);
    // One step from the first frame, then 0.25 / 0.02 = 12.5, of which 12 whole steps run; the
    // full 10 s would have meant 500.
    EXPECT_EQ(l.loop.FixedStepCount(), 1 + 12);
}

namespace {

// Counts its frames; while `moving` it moves its node a unit a frame, as an animation does.
class Mover : public Component {
public:
    bool moving { false };
    int frames { 0 };

protected:
    void OnFrame() override {
        ++frames;
        if (moving)
            Owner().Rect().SetAnchoredPosition(Owner().Rect().AnchoredPosition() + Vec2 { 1, 0 });
    }
};

struct StillLoop : Loop {
    Mover* mover;
    StillLoop() : mover(&scene.Root().AddChild("N").AddComponent<Mover>()) {
        scene.SetTargetFrameRate(50);
        loop.SetWaitWhenStill(true);
    }
    // The frames that ran, out of `turns` turns of the loop.
    int Run(int turns) {
        int before = mover->frames;
        for (int i = 0; i < turns; ++i)
            loop.RunFrame();
        return mover->frames - before;
    }
};

} // namespace

// A scene that changes nothing runs no step and no stage at all: a change since the last frame
// began, an ask or a key brings one frame, what moves every frame keeps them coming, and the
// frame after the last move is the last.
TEST(FrameLoop, AStillSceneRunsNothingUntilSomethingAsks) {
    StillLoop l;
    EXPECT_EQ(l.Run(10), 1);
    l.lines.clear();
    EXPECT_EQ(l.Run(10), 0);
    EXPECT_TRUE(l.lines.empty());
    EXPECT_EQ(l.loop.StillFrameCount(), 19);
    // The turns still pass on the clock: 20 frames of 1/50 s.
    EXPECT_NEAR(l.clock.Now(), 19 / 50.0, 1e-9);

    struct Case {
        const char* what;
        std::function<void(StillLoop&)> ask;
        int frames;
    };
    const Case cases[] = {
        { "a change between frames",
          [](StillLoop& s) {
              s.scene.Root().Rect().SetAnchoredPosition({ 5, 5 });
          },
          1 },
        { "an ask for the next frame", [](StillLoop& s) { s.scene.RequestFrame(); }, 1 },
        { "a redraw", [](StillLoop& s) { s.scene.RequestRedraw(); }, 1 },
        { "a key", [](StillLoop& s) { s.scene.Keys().Press(KeyCode::Escape); }, 1 },
        { "a change made under Paced",
          [](StillLoop& s) {
              SceneChanges::Paced paced;
              s.scene.Root().Rect().SetAnchoredPosition({ 7, 7 });
          },
          0 },
    };
    for (const Case& c : cases) {
        c.ask(l);
        EXPECT_EQ(l.Run(10), c.frames) << c.what;
    }
    l.mover->moving = true;
    l.scene.RequestFrame();
    EXPECT_EQ(l.Run(10), 10);
    l.mover->moving = false;
    EXPECT_EQ(l.Run(10), 1);
}

// A timed ask wakes the loop at its time, counted from the frame that asked, and that frame
// sees the real time since the last; input after a wait with nothing timed counts as one period.
TEST(FrameLoop, ATimedAskWakesTheLoopAtItsTime) {
    StillLoop l;
    l.Run(3);
    l.scene.RequestFrame();
    l.Run(1);
    l.scene.RequestFrameWithin(0.1);
    EXPECT_EQ(l.Run(4), 0);
    EXPECT_EQ(l.Run(1), 1);
    EXPECT_FLOAT_EQ(l.scene.FrameTime(), 0.1F);
    l.Run(30);
    l.scene.RequestFrame();
    EXPECT_EQ(l.Run(1), 1);
    EXPECT_FLOAT_EQ(l.scene.FrameTime(), 0.02F);
}

// With a wait stage the loop blocks there instead of turning: until the asked time, or with
// no limit when nothing is timed, and the frame after the wait runs.
TEST(FrameLoop, AWaitStageIsAskedForTheTimeToTheNextAsk) {
    StillLoop l;
    std::vector<double> waits;
    l.loop.SetStages({ {}, {}, {}, {}, [&](double seconds) {
                          waits.push_back(seconds);
                          l.clock.Advance(std::isinf(seconds) ? 3 : seconds);
                      } });
    l.Run(1);
    EXPECT_EQ(l.Run(1), 1);
    ASSERT_EQ(waits.size(), 1U);
    EXPECT_TRUE(std::isinf(waits[0]));
    l.scene.RequestFrameWithin(0.2);
    EXPECT_EQ(l.Run(1), 1);
    ASSERT_EQ(waits.size(), 2U);
    EXPECT_NEAR(waits[1], 0.2, 1e-9);
    // However long the ask, a frame comes within the longest a frame may last.
    l.scene.RequestFrameWithin(10);
    l.Run(1);
    EXPECT_NEAR(waits.at(2), FrameLoop::MaxFrameSeconds, 1e-9);
}

// The draw stage hears whether the picture may have changed: after a change, a redraw or
// a key, and not in a frame that runs for a timed ask with nothing changed.
TEST(FrameLoop, TheDrawStageKnowsWhetherThePictureChanged) {
    StillLoop l;
    std::vector<bool> changed;
    l.loop.SetStages({ {}, {}, {}, [&] { changed.push_back(l.loop.PictureChanged()); }, {} });
    l.Run(3);
    changed.clear();
    l.scene.RequestFrameWithin(0.02);
    l.Run(1);
    l.scene.RequestRedraw();
    l.Run(1);
    l.scene.Root().Rect().SetAnchoredPosition({ 9, 9 });
    l.Run(1);
    EXPECT_THAT(changed, ElementsAre(false, true, true));
}
