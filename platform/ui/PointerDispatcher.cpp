/*
 * Turns one pointer's presses, moves, releases and wheel turns into handler calls on scene nodes.
 * Press picks the nodes for the down, click and drag events. Move just records a position, and
 * ProcessMove, run by Update, Release and Wheel, turns the distance since the last dispatch into
 * drag events. The state of a gesture lives in _data from Press to Release, and its used flag is
 * cleared before each handler call.
 */
#include "platform/ui/PointerDispatcher.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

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

bool GraphicHit(const Node& node, Vec2 position, bool insideMasks) {
    bool insideRect = node.Rect().CanvasRect().Contains(position);
    if (!insideRect)
        return false;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&node.ComponentAt(i));
        if (graphic && graphic->IsEnabled() && graphic->RaycastTarget() &&
            (insideMasks || !graphic->Maskable()))
            return true;
    }
    return false;
}

// Walks the tree in drawing order (parent before children, children in order), so the
// last hit is the one drawn on top. A mask clips its own node and everything below it.
void RaycastTree(Node& node, Vec2 position, bool insideMasks, Node*& topmost) {
    if (!node.ActiveSelf())
        return;
    // The flag is passed down by value, so leaving a mask affects this subtree and not the
    // siblings. The walk still goes on below, because a graphic that is not maskable can be hit
    // outside the mask.
    if (insideMasks && HasEnabledMask(node) && !node.Rect().CanvasRect().Contains(position))
        insideMasks = false;
    if (GraphicHit(node, position, insideMasks))
        topmost = &node;
    for (int i = 0; i < node.ChildCount(); ++i)
        RaycastTree(node.Child(i), position, insideMasks, topmost);
}

} // namespace

Node* PointerDispatcher::Raycast(Scene& scene, Vec2 position) {
    Node* topmost = nullptr;
    RaycastTree(scene.Root(), position, true, topmost);
    return topmost;
}

void PointerDispatcher::Press(Vec2 position, PointerButton button) {
    // One gesture at a time: a second button pressed meanwhile is ignored here, and Release
    // ignores it by comparing buttons.
    if (_pressed)
        return;
    _position = _dispatchedPosition = position;
    _pressed = true;
    _data = PointerEventData {};
    _data.position = _data.pressPosition = position;
    _data.button = button;

    // Every target is chosen before any handler runs, so a handler that changes the tree
    // does not change where this press's events go.
    Node* hit = Raycast(_scene, position);
    Node* downNode = FindHandlerNode<PointerDownHandler>(hit);
    _clickNode = FindHandlerNode<PointerClickHandler>(hit);
    // Without a down handler the click node counts as the pressed one, and pointer up goes to it.
    _data.pressedNode = downNode ? downNode : _clickNode.Get();
    _data.dragNode = FindHandlerNode<DragHandler>(hit);

    if (downNode)
        ExecuteOnNode<PointerDownHandler>(*downNode, [this](PointerDownHandler& h) {
            _data.used = false;
            h.OnPointerDown(_data);
        });
    if (Node* dragNode = _data.dragNode.Get())
        ExecuteOnNode<InitializePotentialDragHandler>(*dragNode, [this](InitializePotentialDragHandler& h) {
            _data.used = false;
            h.OnInitializePotentialDrag(_data);
        });
}

void PointerDispatcher::Move(Vec2 position) {
    _position = position;
    // During a press the gap between the two positions is left for ProcessMove, which merges
    // several moves into one: from x 10, moves to 12 and 17 before an update give a single delta
    // of 7.
    if (!_pressed)
        _dispatchedPosition = position;
}

void PointerDispatcher::Update() { ProcessMove(); }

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
    // A gesture that has become a drag no longer ends in a click, even when released over the node
    // it started on.
    _clickNode = nullptr;
    // A press taken by another node (a button inside a scroll view) ends when the drag
    // begins, so that control lets go as the view starts to move.
    Node* pressed = _data.pressedNode.Get();
    if (pressed && pressed != _data.dragNode.Get()) {
        // Cleared so that Release does not send this node a second pointer up. A node that is both
        // pressed and dragged keeps its press until Release.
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
    if (!_pressed || button != _data.button)
        return;
    _position = position;
    // Has to run while _pressed is still true, or ProcessMove would return at once. It can also
    // start the drag here: a jump past the threshold with no update in between gives begin, drag
    // and end, and no click.
    ProcessMove();
    _pressed = false;
    _data.position = position;

    Node* clickHere = FindHandlerNode<PointerClickHandler>(Raycast(_scene, position));
    // Settled before the up handler runs, so changes it makes to the tree do not alter the
    // decision. Pressing on one button and releasing over another clicks neither.
    bool click = !_data.dragging && _clickNode && clickHere == _clickNode.Get();
    if (Node* pressed = _data.pressedNode.Get())
        ExecuteOnNode<PointerUpHandler>(*pressed, [this](PointerUpHandler& h) {
            _data.used = false;
            h.OnPointerUp(_data);
        });
    // Reads the node again after the up handler, as it may be gone by then.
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
    // Reset after the end handler, which therefore still sees dragging as true.
    _data.dragging = false;
    _clickNode = nullptr;
}

void PointerDispatcher::Wheel(Vec2 position, Vec2 delta) {
    Move(position);
    ProcessMove();
    // The scroll gets event data of its own, so a wheel turn during a drag leaves the button,
    // press position and nodes of that gesture as they were.
    PointerEventData data;
    data.position = data.pressPosition = position;
    data.scrollDelta = delta;
    ExecuteUpwards<ScrollHandler>(Raycast(_scene, position), [&data](ScrollHandler& h) {
        data.used = false;
        h.OnScroll(data);
    });
}

} // namespace engine
