#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

// One interface per kind of pointer event. A component takes the kinds it handles by
// inheriting the interfaces besides Component:
//   class Button : public Component, public PointerClickHandler { ... };
// Only enabled components receive events.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and a release on the same handler with no drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// At the press, on the node that will get the drag if the pointer moves far enough.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// A drag handler that may turn down a drag begun in its touch area beyond its drawing, by
// the way the drag sets out (data.position against data.pressPosition, once the threshold is
// passed); the drag then goes to the drag handler of what is drawn beneath.
class TouchAreaDragFilter {
public:
    virtual ~TouchAreaDragFilter() = default;
    virtual bool TakesDragFromTouchArea(const PointerEventData& data) const = 0;
};

// Whether the node has an enabled component that handles events of kind Handler.
template <class Handler> bool HandlesOnNode(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsEnabled() && dynamic_cast<Handler*>(&component))
            return true;
    }
    return false;
}

// The first node from `start` up to the root that handles Handler events, or nullptr.
template <class Handler> Node* FindHandlerNode(Node* start) {
    for (Node* node = start; node; node = node->Parent()) {
        if (HandlesOnNode<Handler>(*node))
            return node;
    }
    return nullptr;
}

// Sends an event to every enabled Handler component of the node, in component order;
// `send(handler)` makes the call. Each call is guarded: one that throws is logged and the
// others still run. Returns whether any component received it.
template <class Handler, class Send> bool ExecuteOnNode(Node& node, Send&& send) {
    Ref<Node> alive(node);
    bool received = false;
    // The count is read anew: a handler may add components, or destroy the node.
    for (int i = 0; alive && i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || !component.IsEnabled())
            continue;
        received = true;
        Guarded([&] { send(*handler); },
                [&] { return "pointer handler " + component.ClassName() + " on " + node.Path(); });
    }
    return received;
}

// Sends the event to the first node from `start` upwards that handles it; returns that node.
template <class Handler, class Send> Node* ExecuteUpwards(Node* start, Send&& send) {
    Node* target = FindHandlerNode<Handler>(start);
    if (target)
        ExecuteOnNode<Handler>(*target, send);
    return target;
}

} // namespace engine
