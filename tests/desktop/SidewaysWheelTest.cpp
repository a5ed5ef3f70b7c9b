/*
 * Feeds runs of wheel movements and frame times to a SidewaysWheel and compares the page turns
 * that come back, 1 or -1. The wheel keeps its state between calls of Turns, so a second call on
 * the same one continues the gesture unless enough time has passed.
 */
#include "desktop/SidewaysWheel.h"

#include <gtest/gtest.h>

#include <vector>

using desktop::SidewaysWheel;

namespace {

// Movements `frame` seconds apart, each followed by its frame; the turns they gave.
std::vector<int> Turns(SidewaysWheel& wheel, const std::vector<float>& moves, double frame) {
    std::vector<int> turns;
    for (float notches : moves) {
        // A zero means no turn and is left out.
        if (int turn = wheel.Move(notches))
            turns.push_back(turn);
        wheel.Pass(frame);
    }
    return turns;
}

} // namespace

TEST(SidewaysWheel, ASwipeOfManySmallMovementsTurnsOnePage) {
    SidewaysWheel wheel;
    // The movements sum to 9 notches within a third of a second, yet give one turn.
    EXPECT_EQ(Turns(wheel, std::vector<float>(30, 0.3F), 1.0 / 90), (std::vector<int> { 1 }));
    wheel.Pass(SidewaysWheel::GestureGap);
    EXPECT_EQ(Turns(wheel, std::vector<float>(30, -0.3F), 1.0 / 90), (std::vector<int> { -1 }))
        << "after a pause the next swipe turns again, the other way";
}

TEST(SidewaysWheel, ClicksAPauseApartTurnOneEachAndSmallMovesAddUp) {
    SidewaysWheel wheel;
    EXPECT_EQ(Turns(wheel, { 1, 1, -1 }, SidewaysWheel::GestureGap), (std::vector<int> { 1, 1, -1 }));
    SidewaysWheel slow;
    EXPECT_EQ(Turns(slow, { 0.4F, 0.4F }, 0.05), std::vector<int> {}) << "less than a notch turns nothing";
    // 0.4 + 0.4 + 0.4 makes 1.2, past one notch.
    EXPECT_EQ(Turns(slow, { 0.4F }, 0.05), (std::vector<int> { 1 })) << "the gesture's movements add up";
    SidewaysWheel jitter;
    EXPECT_EQ(Turns(jitter, { 0.6F, -0.6F, 0.6F, -0.6F }, 0.01), std::vector<int> {})
        << "a finger resting on the pad, moving back and forth, turns nothing";
}
