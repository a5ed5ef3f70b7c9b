/*
 * Checks the float helpers for wrapping, smoothing and clamping.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(MathHelpers, FloatingModuloIsNeverNegative) {
    struct Case {
        float value, length, expected;
    };
    // -0.5 wraps to -0.5 + 3 = 2.5; -3 wraps to 0.
    for (Case c : { Case { 5.5F, 3, 2.5F }, Case { -0.5F, 3, 2.5F }, Case { -3, 3, 0 }, Case { 0, 4, 0 } })
        EXPECT_FLOAT_EQ(Repeat(c.value, c.length), c.expected) << c.value;
    EXPECT_FLOAT_EQ(SmoothStep01(0.5F), 0.5F);
    EXPECT_FLOAT_EQ(Clamp01(1.7F), 1);
}
