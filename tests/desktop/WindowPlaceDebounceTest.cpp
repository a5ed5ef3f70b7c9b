#include "desktop/WindowPlaceDebounce.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using desktop::WindowPlace;
using desktop::WindowPlaceDebounce;

namespace {

const WindowPlace Stored { { 100, 80, 540, 960 } };
const WindowPlace Moved { { 300, 80, 540, 960 } };
const WindowPlace Resized { { 300, 80, 800, 600 } };
const WindowPlace Maximised { { 300, 80, 800, 600 }, true };

// The window's place at a frame, with what the frame writes.
struct Frame {
    double time;
    WindowPlace place;
    std::optional<WindowPlace> written;
};

} // namespace

// A place is written once it has stood for half a second, once; the steps of a drag and a
// place the preferences already hold are not.
TEST(WindowPlaceDebounce, WritesAPlaceOnceItHasStoodStill) {
    struct Case {
        const char* what;
        std::optional<WindowPlace> stored;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        { "a window left where it opened", Stored, { { 0, Stored, {} }, { 5, Stored, {} } } },
        { "a first start",
          std::nullopt,
          { { 0, Stored, {} }, { 0.4, Stored, {} }, { 0.5, Stored, Stored } } },
        { "a drag, then the window let stand",
          Stored,
          { { 0, Stored, {} },
            { 0.1, Moved, {} },
            { 0.4, Resized, {} },
            { 0.8, Resized, {} },
            { 0.9, Resized, Resized },
            { 2, Resized, {} } } },
        { "a drag that never rests half a second",
          Stored,
          { { 0, Moved, {} }, { 0.3, Resized, {} }, { 0.6, Moved, {} }, { 0.9, Resized, {} } } },
        { "dragged away and back before it settled",
          Stored,
          { { 0, Moved, {} }, { 0.2, Stored, {} }, { 3, Stored, {} } } },
        { "maximised after a move was written",
          Stored,
          { { 0, Resized, {} },
            { 0.5, Resized, Resized },
            { 1, Maximised, {} },
            { 1.5, Maximised, Maximised } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowPlaceDebounce debounce(c.stored);
        for (const Frame& frame : c.frames) {
            SCOPED_TRACE(frame.time);
            EXPECT_EQ(debounce.Follow(frame.place, frame.time), frame.written);
        }
    }
}

// A still loop sleeps until input or its earliest ask: it must wake when a place falls due.
TEST(WindowPlaceDebounce, SaysWhenTheWaitingPlaceIsDue) {
    WindowPlaceDebounce debounce(Stored);
    EXPECT_EQ(debounce.DueIn(0), std::nullopt);
    debounce.Follow(Moved, 10);
    EXPECT_DOUBLE_EQ(*debounce.DueIn(10.25), 0.25);
    EXPECT_DOUBLE_EQ(*debounce.DueIn(11), 0);
    debounce.Follow(Moved, 11);
    EXPECT_EQ(debounce.DueIn(11), std::nullopt) << "written, nothing waits";
}
