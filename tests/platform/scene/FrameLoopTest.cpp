/*
 * Checks the order of the stages within a frame and how many fixed steps a frame runs. Loop ties a
 * scene, a test clock and a frame loop together, and both the stage callbacks and the Stepper
 * component write to the same list of lines. Time comes from the test clock, so the counts are
 * exact.
 */
#include "platform/scene/FrameLoop.h"
#include "platform/headless/TestClock.h"
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
        loop.SetStages({ [this] { lines.push_back("input"); }, [this](double) { lines.push_back("media"); },
                         [this] { lines.push_back("layout"); }, [this] { lines.push_back("draw"); } });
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
