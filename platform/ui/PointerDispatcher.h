#pragma once

#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"

#include <functional>

namespace engine {

class Node;
class Scene;

// Turns the platform's pointer input into pointer events on the scene's nodes. One per
// scene, fed with canvas positions; the mouse and the first finger of a touch screen map
// onto the same single pointer, and one press is followed at a time.
//
// A press goes to the innermost node under the pointer that handles presses; so does each
// other kind of event: the first node from the hit node upwards with an enabled component
// of that kind gets it. The node under the pointer is the topmost one drawn there, unless
// the point lies in the larger touch area of a graphic drawn above it (Graphic::TouchSize):
// then the nearest such area wins (the later drawn of two as near), except over a control's
// own drawing, which stays that control's so a neighbour's area never takes it; a control
// inside it (a field's clear control) keeps its area there. The drag begins once the pointer has moved more
// than the drag threshold away from the press point; a release on the same click handler, with no drag, is a
// click.
class PointerDispatcher {
public:
    // 10 reference units: about 0.6 mm on a 68 mm wide phone showing 1080 units across.
    static constexpr float DefaultDragThreshold { 10 };

    explicit PointerDispatcher(Scene& scene) : _scene(scene) {}

    void Press(Vec2 position, PointerButton button);
    // Only records the position; the movement is dispatched at the next Update (or before
    // the next press, release or wheel), so each input update yields one drag step.
    void Move(Vec2 position);
    void Release(Vec2 position, PointerButton button);
    // `delta` in notches: y positive toward the reader (down the page), x to the right.
    void Wheel(Vec2 position, Vec2 delta);
    // Once per input stage, after the platform's events.
    void Update();
    // Sees every wheel turn before the scroll views do and returns whether it took it (a
    // desktop turns pages with a sideways wheel); without one every turn goes to them.
    using WheelFilter = std::function<bool(Vec2 position, Vec2 delta)>;
    void SetWheelFilter(WheelFilter filter) { _wheelFilter = std::move(filter); }

    bool Pressed() const { return _pressed; }
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float units) { _dragThreshold = units; }

    // The node a press at a canvas point goes to, by the rule above, or nullptr.
    static Node* Raycast(Scene& scene, Vec2 position);

private:
    // Where a press at a point goes: the node, what is drawn there beneath its touch area
    // (the node itself when the press lands on its drawing), and which of the two it was.
    struct Hit {
        Node* node { nullptr };
        Node* beneath { nullptr };
        bool inTouchArea { false };
    };
    static Hit Resolve(Scene& scene, Vec2 position);

    void ProcessMove();
    void BeginDrag();
    void InitializePotentialDrag(Node& dragNode);

    Scene& _scene;
    float _dragThreshold { DefaultDragThreshold };
    Vec2 _position {};
    // Where the pointer was when the movement was last dispatched.
    Vec2 _dispatchedPosition {};
    bool _pressed { false };
    PointerEventData _data;
    Ref<Node> _clickNode;
    // For a press in a touch area: the drag handler of what is drawn beneath, which takes the
    // drag if the control declines it (TouchAreaDragFilter).
    Ref<Node> _dragNodeBeneath;
    WheelFilter _wheelFilter;
};

} // namespace engine
