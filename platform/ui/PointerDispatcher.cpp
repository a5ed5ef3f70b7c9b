#include "platform/ui/PointerDispatcher.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/TouchArea.h"

namespace engine {

namespace {

bool HasEnabledMask(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (component.IsEnabled() && dynamic_cast<const Mask*>(&component))
            return true;
    }
    return false;
}

// How a node's graphics lie under a point: inside what they draw, or only inside the
// larger area their touch size gives them, at some distance from what they draw.
struct GraphicReach {
    bool drawn { false };
    bool touch { false };
    float distance { 0 };
};

GraphicReach ReachOf(const Node& node, Vec2 position, bool insideMasks) {
    GraphicReach reach;
    Rect drawn = node.Rect().CanvasRect();
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&node.ComponentAt(i));
        if (!graphic || !graphic->IsEnabled() || !graphic->RaycastTarget() ||
            (!insideMasks && graphic->Maskable()))
            continue;
        if (drawn.Contains(position)) {
            reach.drawn = true;
            return reach;
        }
        if (graphic->TouchSize() == Vec2 {} || !graphic->TouchRect().Contains(position))
            continue;
        reach.touch = true;
        reach.distance = DistanceTo(drawn, position);
    }
    return reach;
}

// What the walk has found so far: the topmost node drawn under the point, and the nearest
// touch area among those drawn above it.
struct RaycastHits {
    Node* drawn { nullptr };
    Node* touch { nullptr };
    float touchDistance { 0 };
};

// Walks the tree in drawing order (parent before children, children in order), so the
// last hit is the one drawn on top. A mask clips its own node and everything below it, touch
// areas included.
void RaycastTree(Node& node, Vec2 position, bool insideMasks, RaycastHits& hits) {
    if (!node.ActiveSelf())
        return;
    if (insideMasks && HasEnabledMask(node) && !node.Rect().CanvasRect().Contains(position))
        insideMasks = false;
    GraphicReach reach = ReachOf(node, position, insideMasks);
    if (reach.drawn) {
        // Whatever is drawn on top hides the touch areas beneath it.
        hits.drawn = &node;
        hits.touch = nullptr;
    } else if (reach.touch && (!hits.touch || reach.distance <= hits.touchDistance)) {
        hits.touch = &node;
        hits.touchDistance = reach.distance;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        RaycastTree(node.Child(i), position, insideMasks, hits);
}

// The control a node belongs to: the first node from it upwards that takes presses or clicks.
Node* ControlOf(Node* node) {
    for (; node; node = node->Parent()) {
        if (HandlesOnNode<PointerDownHandler>(*node) || HandlesOnNode<PointerClickHandler>(*node))
            return node;
    }
    return nullptr;
}

// Whether a component of the node that handles drags turns down the drag about to begin.
bool DeclinesDragFrom(const Node& node, const PointerEventData& data) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        const auto* filter = dynamic_cast<const TouchAreaDragFilter*>(&component);
        if (filter && component.IsEnabled() && !filter->TakesDragFromTouchArea(data))
            return true;
    }
    return false;
}

bool IsWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

} // namespace

PointerDispatcher::Hit PointerDispatcher::Resolve(Scene& scene, Vec2 position) {
    RaycastHits hits;
    RaycastTree(scene.Root(), position, true, hits);
    if (!hits.touch)
        return { hits.drawn, hits.drawn, false };
    // A point on a control's drawing is that control's, so a neighbour's touch area never
    // takes it; a control inside it (a field's clear control) keeps its own touch area.
    Node* control = ControlOf(hits.drawn);
    if (control && !IsWithin(hits.touch, control))
        return { hits.drawn, hits.drawn, false };
    return { hits.touch, hits.drawn, true };
}

Node* PointerDispatcher::Raycast(Scene& scene, Vec2 position) { return Resolve(scene, position).node; }

void PointerDispatcher::Press(Vec2 position, PointerButton button) {
    // Input is drawn in its frame: what it sets off may show without a counted change.
    _scene.RequestRedraw();
    if (_pressed)
        return;
    _position = _dispatchedPosition = position;
    _pressed = true;
    _data = PointerEventData {};
    _data.position = _data.pressPosition = position;
    _data.button = button;

    // Every target is chosen before any handler runs, so a handler that changes the tree
    // does not change where this press's events go.
    Hit hit = Resolve(_scene, position);
    Node* downNode = FindHandlerNode<PointerDownHandler>(hit.node);
    _clickNode = FindHandlerNode<PointerClickHandler>(hit.node);
    _data.pressedNode = downNode ? downNode : _clickNode.Get();
    _data.dragNode = FindHandlerNode<DragHandler>(hit.node);
    _data.inTouchArea = hit.inTouchArea;
    _dragNodeBeneath = nullptr;
    if (hit.inTouchArea) {
        Node* beneath = FindHandlerNode<DragHandler>(hit.beneath);
        if (beneath != _data.dragNode.Get())
            _dragNodeBeneath = beneath;
    }

    if (downNode)
        ExecuteOnNode<PointerDownHandler>(*downNode, [this](PointerDownHandler& h) {
            _data.used = false;
            h.OnPointerDown(_data);
        });
    if (Node* dragNode = _data.dragNode.Get())
        InitializePotentialDrag(*dragNode);
}

void PointerDispatcher::InitializePotentialDrag(Node& dragNode) {
    ExecuteOnNode<InitializePotentialDragHandler>(dragNode, [this](InitializePotentialDragHandler& h) {
        _data.used = false;
        h.OnInitializePotentialDrag(_data);
    });
}

void PointerDispatcher::Move(Vec2 position) {
    _scene.RequestFrame();
    _position = position;
    if (!_pressed)
        _dispatchedPosition = position;
}

void PointerDispatcher::Update() {
    // A held pointer keeps the frames coming: a drag's speed eases toward rest while the
    // finger stands, and a release must not fling with the speed it had before it stopped.
    if (_pressed)
        _scene.RequestFrame();
    ProcessMove();
}

void PointerDispatcher::ProcessMove() {
    if (!_pressed || _position == _dispatchedPosition)
        return;
    _data.delta = _position - _dispatchedPosition;
    _data.position = _dispatchedPosition = _position;
    if (!_data.dragNode)
        return;
    if (!_data.dragging) {
        Vec2 moved = _position - _data.pressPosition;
        float threshold = _data.useDragThreshold ? _dragThreshold : 0;
        // Compares squares, which spares a square root. The distance runs from the press point, so
        // small moves add up. With a threshold of 10, a move of (6, 8) gives 100 and is not yet a
        // drag; (6, 9) gives 117 and starts one.
        if (moved.x * moved.x + moved.y * moved.y <= threshold * threshold)
            return;
        BeginDrag();
    }
    // Fetched again, since the handlers that BeginDrag runs can change the tree.
    if (Node* dragNode = _data.dragNode.Get())
        ExecuteOnNode<DragHandler>(*dragNode, [this](DragHandler& h) {
            _data.used = false;
            h.OnDrag(_data);
        });
}

void PointerDispatcher::BeginDrag() {
    _data.dragging = true;
    _clickNode = nullptr;
    // A drag begun in a touch area beyond the drawing that its control declines (a sideways
    // swipe beside a scrollbar's thin handle) goes where it would go without that area.
    Node* chosen = _data.dragNode.Get();
    if (Node* beneath = _dragNodeBeneath.Get(); beneath && chosen && DeclinesDragFrom(*chosen, _data)) {
        _data.dragNode = beneath;
        InitializePotentialDrag(*beneath);
    }
    _dragNodeBeneath = nullptr;
    // A press taken by another node (a button inside a scroll view) ends when the drag
    // begins, so that control lets go as the view starts to move.
    Node* pressed = _data.pressedNode.Get();
    if (pressed && pressed != _data.dragNode.Get()) {
        _data.pressedNode = nullptr;
        ExecuteOnNode<PointerUpHandler>(*pressed, [this](PointerUpHandler& h) {
            _data.used = false;
            h.OnPointerUp(_data);
        });
    }
    if (Node* dragNode = _data.dragNode.Get())
        ExecuteOnNode<BeginDragHandler>(*dragNode, [this](BeginDragHandler& h) {
            _data.used = false;
            h.OnBeginDrag(_data);
        });
}

void PointerDispatcher::Release(Vec2 position, PointerButton button) {
    _scene.RequestRedraw();
    if (!_pressed || button != _data.button)
        return;
    _position = position;
    ProcessMove();
    _pressed = false;
    _data.position = position;

    Node* clickHere = FindHandlerNode<PointerClickHandler>(Raycast(_scene, position));
    bool click = !_data.dragging && _clickNode && clickHere == _clickNode.Get();
    if (Node* pressed = _data.pressedNode.Get())
        ExecuteOnNode<PointerUpHandler>(*pressed, [this](PointerUpHandler& h) {
            _data.used = false;
            h.OnPointerUp(_data);
        });
    if (Node* clicked = _clickNode.Get(); click && clicked)
        ExecuteOnNode<PointerClickHandler>(*clicked, [this](PointerClickHandler& h) {
            _data.used = false;
            h.OnPointerClick(_data);
        });
    if (Node* dragNode = _data.dragNode.Get(); dragNode && _data.dragging)
        ExecuteOnNode<EndDragHandler>(*dragNode, [this](EndDragHandler& h) {
            _data.used = false;
            h.OnEndDrag(_data);
        });
    _data.dragging = false;
    _clickNode = nullptr;
}

void PointerDispatcher::Wheel(Vec2 position, Vec2 delta) {
    _scene.RequestRedraw();
    Move(position);
    ProcessMove();
    if (_wheelFilter && _wheelFilter(position, delta))
        return;
    PointerEventData data;
    data.position = data.pressPosition = position;
    data.scrollDelta = delta;
    ExecuteUpwards<ScrollHandler>(Raycast(_scene, position), [&data](ScrollHandler& h) {
        data.used = false;
        h.OnScroll(data);
    });
}

} // namespace engine
