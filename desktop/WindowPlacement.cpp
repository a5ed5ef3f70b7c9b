/*
 * Turns the window's place into JSON and back, and fits a stored place to the displays present.
 * ParseWindowPlace checks every value before it fills in a place, so a result holds either a place
 * or a problem. PlaceOnScreen takes such a place and keeps, cuts or centres it, with helpers that
 * work on plain rectangles.
 */
#include "desktop/WindowPlacement.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

namespace desktop {

namespace {

using nlohmann::json;

// The field as an int, or a message saying why it is none.
std::optional<int> IntField(const json& object, const char* name, std::string& problem) {
    auto found = object.find(name);
    if (found == object.end()) {
        problem = std::string("no ") + name;
        return std::nullopt;
    }
    // Half the int range leaves room for later sums such as x + width, which could overflow near
    // INT_MAX. The type is tested first, so a string or 12.5 is turned down before any comparison.
    if (!found->is_number_integer() || *found < INT_MIN / 2 || *found > INT_MAX / 2) {
        problem = std::string(name) + " " + found->dump().substr(0, 40) + " is no whole number of points";
        return std::nullopt;
    }
    return found->get<int>();
}

bool SizeFits(int size) { return size >= SmallestWindow && size <= LargestWindow; }

// The length two spans share, 0 when they lie apart: a window at -150 of width 200 ends at 50, so
// it shares 50 with a display from 0 to 1920.
int Overlap(int a, int aLength, int b, int bLength) {
    return std::max(0, std::min(a + aLength, b + bLength) - std::max(a, b));
}

// Whether enough of the window's top lies on the display to reach it.
bool TopOn(const ScreenRect& window, const ScreenRect& display) {
    // On a display from 0 to 1080 a top at 1030 still passes, while 1031 and -1 do not.
    bool topInside = window.y >= display.y && window.y <= display.y + display.height - GrabbableHeight;
    int across = Overlap(window.x, window.width, display.x, display.width);
    return topInside && across >= std::min(window.width, GrabbableWidth);
}

// A window that fits both ways comes back unmoved, even if part of it hangs over the edge.
// Otherwise 2500 by 800 at x 300 on a 1920 by 1080 display becomes 1920 wide at x 0.
ScreenRect CutTo(ScreenRect window, const ScreenRect& display) {
    if (window.width <= display.width && window.height <= display.height)
        return window;
    // Cutting comes before clamping: std::clamp needs an upper bound no smaller than the lower
    // one, which holds only once the window is no larger than the display.
    window.width = std::min(window.width, display.width);
    window.height = std::min(window.height, display.height);
    // A window cut to its display's size stays on it whole.
    window.x = std::clamp(window.x, display.x, display.x + display.width - window.width);
    window.y = std::clamp(window.y, display.y, display.y + display.height - window.height);
    return window;
}

} // namespace

StoredWindow ParseWindowPlace(const std::string& text) {
    StoredWindow stored;
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        stored.problem = "not a JSON object";
        return stored;
    }
    WindowPlace place;
    auto x = IntField(value, "x", stored.problem);
    // Each field is read only if the one before it was good, so the problem names the first bad
    // field and a height means that all four are there.
    auto y = x ? IntField(value, "y", stored.problem) : std::nullopt;
    auto width = y ? IntField(value, "width", stored.problem) : std::nullopt;
    auto height = width ? IntField(value, "height", stored.problem) : std::nullopt;
    if (!height)
        return stored;
    for (auto [name, size] : { std::pair { "width", *width }, std::pair { "height", *height } }) {
        if (!SizeFits(size)) {
            stored.problem = std::string(name) + " " + std::to_string(size) + " is not " +
                             std::to_string(SmallestWindow) + " to " + std::to_string(LargestWindow);
            return stored;
        }
    }
    auto maximized = value.find("maximized");
    // A missing flag is accepted and counts as false; only a value of another type is refused.
    if (maximized != value.end() && !maximized->is_boolean()) {
        stored.problem = "maximized is neither true nor false";
        return stored;
    }
    place.rect = { *x, *y, *width, *height };
    place.maximized = maximized != value.end() && maximized->get<bool>();
    stored.place = place;
    return stored;
}

std::string WindowPlaceToJson(const WindowPlace& place) {
    json value = { { "x", place.rect.x },
                   { "y", place.rect.y },
                   { "width", place.rect.width },
                   { "height", place.rect.height },
                   { "maximized", place.maximized } };
    return value.dump();
}

Opening PlaceOnScreen(const WindowPlace& stored, std::span<const ScreenRect> displays) {
    Opening opening { stored.rect, false, stored.maximized };
    if (displays.empty())
        return opening;
    // The first display in the list that holds the top wins, even if a later one shows more of the
    // window.
    for (const ScreenRect& display : displays) {
        if (TopOn(stored.rect, display)) {
            opening.rect = CutTo(stored.rect, display);
            return opening;
        }
    }
    const ScreenRect& primary = displays.front();
    ScreenRect window = CutTo(stored.rect, primary);
    // A window 1000 wide on a primary display from 0 to 1920 opens at x 460.
    window.x = primary.x + (primary.width - window.width) / 2;
    window.y = primary.y + (primary.height - window.height) / 2;
    opening.rect = window;
    opening.centred = true;
    return opening;
}

} // namespace desktop
