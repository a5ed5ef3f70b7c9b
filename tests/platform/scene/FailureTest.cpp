/*
 * Checks that an exception thrown in a component's frame step or in an event listener ends just
 * that call, while the other components and listeners still run and one line is logged. The
 * ExpectLoggedError is made before the failing call and collects the lines that are counted
 * afterwards.
 */
#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"
#include "tests/support/ExpectLoggedError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using ::testing::HasSubstr;

namespace {

// Walks its list in its frame step; an index past the end throws half-way.
class ListWalker : public Component {
public:
    std::vector<int> list { 1, 2, 3 };
    // Two more than the list holds: at() throws at index 3, when 1, 2 and 3 are already in seen.
    int stopsAt { 5 };
    std::vector<int> seen;

protected:
    void OnFrame() override {
        for (int i = 0; i < stopsAt; ++i)
            seen.push_back(list.at(static_cast<std::size_t>(i)));
    }
};

} // namespace

TEST(Failure, IndexErrorEndsOnlyThatStepKeepingWhatItDidAndIsLoggedOnce) {
    Scene scene;
    ExpectLoggedError logged("OnFrame on /Walker");
    Node& node = scene.Root().AddChild("Walker");
    auto& broken = node.AddComponent<ListWalker>();
    auto& healthy = scene.Root().AddChild("Other").AddComponent<ListWalker>();
    healthy.stopsAt = 3;
    scene.RunStartSteps();

    scene.RunFrameSteps();

    EXPECT_EQ(broken.seen, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(healthy.seen, (std::vector<int> { 1, 2, 3 }));
    ASSERT_EQ(logged.Lines().size(), 1U);
    EXPECT_EQ(logged.Lines()[0].find('\n'), std::string::npos);

    // seen is not cleared between frames, so the second failing step brings it to 3 + 3 = 6.
    scene.RunFrameSteps();
    EXPECT_EQ(broken.seen.size(), 6U) << "the failing component still gets its next frame";
}

TEST(Failure, ThrowingHandlerDoesNotStopTheOtherHandlers) {
    ExpectLoggedError logged("slider.onValueChanged");
    Event<int> changed("slider.onValueChanged");
    std::vector<int> received;
    changed.AddListener([&](int v) { received.push_back(v); });
    // Stands between two working listeners, so the 40 in the result proves that the one after it
    // ran.
    changed.AddListener([](int) { throw std::out_of_range("index 9"); });
    changed.AddListener([&](int v) { received.push_back(v * 10); });

    changed.Invoke(4);

    EXPECT_EQ(received, (std::vector<int> { 4, 40 }));
    ASSERT_EQ(logged.Lines().size(), 1U);
    EXPECT_THAT(logged.Lines()[0], HasSubstr("index 9"));
}
