/*
 * Runs two pure calls through tables of cases: reading a stored window place from JSON text, and
 * fitting that place to the displays that exist now. A stored text goes through ParseWindowPlace
 * to either a place or a named problem, and a place then goes through PlaceOnScreen to the Opening
 * that is expected. No window or real display is needed, since the display rectangles are handed
 * in.
 */
#include "desktop/WindowPlacement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using desktop::Opening;
using desktop::ParseWindowPlace;
using desktop::PlaceOnScreen;
using desktop::ScreenRect;
using desktop::WindowPlace;
using ::testing::HasSubstr;

// What a stored value may hold, the broken ones with the problem the log line gives.
TEST(WindowPlacement, StoredValuesAreReadOrNamedBroken) {
    struct Case {
        const char* text;
        std::optional<WindowPlace> place;
        const char* problem;
    };
    // A negative x is accepted, as a display may lie left of the primary one, and a missing
    // "maximized" reads as false. Sizes have bounds: 0 and -960 fall below 200, 99999 lies above
    // 16384.
    const Case cases[] = {
        { R"({"x":100,"y":80,"width":540,"height":960,"maximized":false})",
          WindowPlace { { 100, 80, 540, 960 } }, "" },
        { R"({"x":-1800,"y":0,"width":1280,"height":720,"maximized":true})",
          WindowPlace { { -1800, 0, 1280, 720 }, true }, "" },
        { R"({"height":720,"width":1280,"y":5,"x":7})", WindowPlace { { 7, 5, 1280, 720 } }, "" },
        { "", std::nullopt, "not a JSON object" },
        { R"({"x":100,"y":80,"width":540,)", std::nullopt, "not a JSON object" },
        { "[100,80,540,960]", std::nullopt, "not a JSON object" },
        { R"({"x":100,"y":80,"width":540})", std::nullopt, "no height" },
        { R"({"x":"100","y":80,"width":540,"height":960})", std::nullopt, "x \"100\" is no whole number" },
        { R"({"x":100.5,"y":80,"width":540,"height":960})", std::nullopt, "x 100.5 is no whole number" },
        { R"({"x":1e30,"y":80,"width":540,"height":960})", std::nullopt, "is no whole number" },
        { R"({"x":0,"y":0,"width":0,"height":960})", std::nullopt, "width 0 is not 200 to 16384" },
        { R"({"x":0,"y":0,"width":540,"height":-960})", std::nullopt, "height -960 is not 200 to 16384" },
        { R"({"x":0,"y":0,"width":99999,"height":960})", std::nullopt, "width 99999 is not 200 to 16384" },
        { R"({"x":0,"y":0,"width":540,"height":960,"maximized":1})", std::nullopt, "maximized is neither" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        desktop::StoredWindow stored = ParseWindowPlace(c.text);
        EXPECT_EQ(stored.place, c.place);
        // The empty string is found in any text, so a sound value needs the exact comparison to
        // prove that no problem was reported.
        if (*c.problem)
            EXPECT_THAT(stored.problem, HasSubstr(c.problem));
        else
            EXPECT_EQ(stored.problem, "");
    }
}

TEST(WindowPlacement, WhatIsWrittenReadsBack) {
    // "maximized" is true here because a missing one reads as false, so a writer that left it out
    // would otherwise pass.
    WindowPlace place { { -1920, 24, 1280, 720 }, true };
    EXPECT_EQ(ParseWindowPlace(desktop::WindowPlaceToJson(place)).place, place);
}

// Two displays side by side, a laptop's (primary) and a larger one to its right; then the
// larger one unplugged.
TEST(WindowPlacement, APlaceOffEveryDisplayComesBackCentredAndTooLargeIsCut) {
    const std::vector<ScreenRect> both { { 0, 0, 1366, 740 }, { 1366, 0, 2560, 1400 } };
    const std::vector<ScreenRect> laptop { { 0, 0, 1366, 740 } };
    struct Case {
        const char* what;
        WindowPlace stored;
        // A reference, so the lists must outlive the table.
        const std::vector<ScreenRect>& displays;
        Opening expected;
    };
    // Centring on the 1366 x 740 laptop puts a 540 x 600 window at (1366 - 540) / 2 = 413 and (740
    // - 600) / 2 = 70. At x 1266 there are still 100 units on the screen and the place stays.
    // Cutting the size alone does not set the first flag of Opening; moving the window does.
    const Case cases[] = {
        { "on the primary display", { { 100, 50, 540, 700 } }, both, { { 100, 50, 540, 700 } } },
        { "on the second display", { { 2000, 100, 1280, 1000 } }, both, { { 2000, 100, 1280, 1000 } } },
        { "its top just reachable at the right edge",
          { { 1266, 100, 540, 600 } },
          laptop,
          { { 1266, 100, 540, 600 } } },
        { "the second display gone",
          { { 2000, 100, 1280, 1000 }, true },
          laptop,
          { { 43, 0, 1280, 740 }, true, true } },
        { "above every display", { { 100, -400, 540, 600 } }, both, { { 413, 70, 540, 600 }, true } },
        { "its top below the bottom edge",
          { { 100, 720, 540, 600 } },
          laptop,
          { { 413, 70, 540, 600 }, true } },
        { "far off to the left", { { -5000, 100, 540, 600 } }, laptop, { { 413, 70, 540, 600 }, true } },
        { "larger than its display", { { 10, 10, 3000, 2000 } }, laptop, { { 0, 0, 1366, 740 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceOnScreen(c.stored, c.displays), c.expected);
    }
    // The extra parentheses keep the macro from splitting the braced Opening at its commas.
    EXPECT_EQ(PlaceOnScreen({ { 5, 6, 540, 960 } }, {}), (Opening { { 5, 6, 540, 960 } }))
        << "with no display known the place is kept as it was";
}
