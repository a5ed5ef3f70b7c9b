#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace engine {

class Node;

enum class PointerButton { Left, Right, Middle };

// What a pointer handler learns about the pointer. Positions are in canvas units (reference
// units, y up, origin at the canvas's lower-left corner). One record lives for one press,
// from the press to the release, so handlers see the same press position and nodes.
struct PointerEventData {
    Vec2 position {};
    // Movement over the last input update (one frame), not since the press.
    Vec2 delta {};
    Vec2 pressPosition {};
    PointerButton button { PointerButton::Left };
    // The node that took the press: the one with the press handler, else the one with the click handler.
    Ref<Node> pressedNode;
    // The node that receives this press's drag events.
    Ref<Node> dragNode;
    bool dragging { false };
    // Wheel movement in notches, positive when the wheel turns toward the reader (down the page)
    // and to the right.
    Vec2 scrollDelta {};
    // A press handler may turn this off so the drag starts with the first movement (sliders).
    bool useDragThreshold { true };
    // The press landed in the hit node's touch area beyond what it draws (Graphic::TouchSize).
    bool inTouchArea { false };
    // A handler may mark the event as dealt with; cleared before every event is sent.
    bool used { false };
};

} // namespace engine
