#pragma once

#include <optional>
#include <span>
#include <string>

// Where the desktop's window stands and how large it is, kept between runs under the
// preferences key "Window" as {"x":…,"y":…,"width":…,"height":…,"maximized":…}, in the
// window system's points (a window's position is its drawing area's upper-left corner).
namespace desktop {

inline constexpr const char* WindowKey { "Window" };

// A rectangle of the screen in points; y grows downwards.
struct ScreenRect {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct WindowPlace {
    ScreenRect rect;
    bool maximized { false };

    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Smaller or larger stored sizes are no window anyone made: the value is broken.
inline constexpr int SmallestWindow { 200 };
inline constexpr int LargestWindow { 16384 };
// Of a window left partly off its display, this much of its top must show for the reader to
// reach it and drag it back: its title bar sits just above.
inline constexpr int GrabbableWidth { 100 };
inline constexpr int GrabbableHeight { 50 };

// The stored text as a place, or why it is none ("not JSON", "width 0 is not 200 to 16384").
struct StoredWindow {
    std::optional<WindowPlace> place;
    std::string problem;
};
StoredWindow ParseWindowPlace(const std::string& text);
std::string WindowPlaceToJson(const WindowPlace& place);

// Where a window stored at `stored` opens among the displays there are now (their usable
// areas, the first the primary one). A place whose top is on a display stays; a size larger
// than that display is cut to it, the window then moved onto it whole. One off every display (a display
// unplugged, a smaller one) is centred on the primary display at its size, cut to that display too. Nothing
// but a maximised flag to keep when there is no display at all.
struct Opening {
    ScreenRect rect;
    bool centred { false };
    bool maximized { false };

    friend bool operator==(const Opening&, const Opening&) = default;
};
Opening PlaceOnScreen(const WindowPlace& stored, std::span<const ScreenRect> displays);

} // namespace desktop
