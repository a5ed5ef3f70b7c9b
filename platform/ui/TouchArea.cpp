/*
 * Works out which canvas area takes the pointer and how far a point lies from it. GrowToTouchSize
 * applies one single-axis step to width and then height, so each axis shifts on its own.
 * NodeTouchRect folds a node's qualifying graphics together through Union. No state is kept
 * between calls.
 */
#include "platform/ui/TouchArea.h"

#include "platform/scene/Node.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One axis of GrowToTouchSize: the start and length of the grown span.
void GrowSpan(float& start, float& length, float least, float screenStart, float screenEnd) {
    float growth = least - length;
    if (!(growth > 0))
        return;
    float roomBefore = std::max(0.0F, start - screenStart);
    float roomAfter = std::max(0.0F, screenEnd - (start + length));
    // Start 4, length 20, least 48, screen 0 to 400: growth is 28 but only 4 fits before, so the
    // span becomes 0 to 48. With too little room on both sides together, it still reaches `least`
    // and runs past the screen.
    float before = growth / 2;
    if (roomBefore < before)
        before = std::max(roomBefore, growth - roomAfter);
    else if (roomAfter < growth - before)
        before = std::min(roomBefore, growth - roomAfter);
    start -= before;
    length = least;
}

} // namespace

Rect GrowToTouchSize(Rect drawn, Vec2 least, Rect screen) {
    GrowSpan(drawn.x, drawn.width, least.x, screen.x, screen.Right());
    GrowSpan(drawn.y, drawn.height, least.y, screen.y, screen.Top());
    return drawn;
}

float DistanceTo(const Rect& rect, Vec2 point) {
    float dx = std::max({ rect.x - point.x, 0.0F, point.x - rect.Right() });
    float dy = std::max({ rect.y - point.y, 0.0F, point.y - rect.Top() });
    return std::hypot(dx, dy);
}

Rect Union(const Rect& a, const Rect& b) {
    if (!(b.width > 0 && b.height > 0))
        return a;
    if (!(a.width > 0 && a.height > 0))
        return b;
    float left = std::min(a.x, b.x);
    float bottom = std::min(a.y, b.y);
    return { left, bottom, std::max(a.Right(), b.Right()) - left, std::max(a.Top(), b.Top()) - bottom };
}

std::optional<Rect> NodeTouchRect(const Node& node) {
    std::optional<Rect> area;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&node.ComponentAt(i));
        if (!graphic || !graphic->IsEnabled() || !graphic->RaycastTarget())
            continue;
        Rect rect = graphic->TouchRect();
        // The first rectangle is taken as it is, even without area.
        area = area ? Union(*area, rect) : rect;
    }
    return area;
}

} // namespace engine
