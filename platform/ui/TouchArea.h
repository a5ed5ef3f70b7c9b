#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace engine {

class Node;

// Where a finger may land on a control. A graphic's touch size grows the area that takes the
// pointer beyond what is drawn, so that a thin control (a scrollbar's handle, a low field)
// stays at least 48 dp under the finger while it looks the same.

// The drawn rectangle grown about its centre to at least `least` (canvas units) on each axis,
// never shrunk. Where `screen` leaves less room on one side than half the growth, the rest
// goes to the other side, so a control along the screen's edge keeps its whole area on it.
Rect GrowToTouchSize(Rect drawn, Vec2 least, Rect screen);

// How far a point lies from a rectangle, in canvas units; 0 inside.
float DistanceTo(const Rect& rect, Vec2 point);

// The smallest rectangle holding every rectangle given; `a` when `b` has no area.
Rect Union(const Rect& a, const Rect& b);

// The canvas area that takes the pointer on this node: the touch rectangles of its enabled
// graphics that are raycast targets, together; none when it has no such graphic.
std::optional<Rect> NodeTouchRect(const Node& node);

} // namespace engine
