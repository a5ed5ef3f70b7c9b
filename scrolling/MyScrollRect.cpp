#include "scrolling/MyScrollRect.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerHandlers.h"

#include <cmath>
#include <vector>

using engine::PointerEventData;

template <class Handler, class Send> void MyScrollRect::Forward(PointerEventData& data, Send&& send) {
    // The chain is taken before any handler runs: a handler that reparents or destroys a
    // node must not send the event around again or into freed nodes.
    std::vector<engine::Ref<engine::Node>> chain;
    for (engine::Node* node = Owner().Parent(); node; node = node->Parent())
        chain.emplace_back(node);
    for (const auto& ref : chain) {
        engine::Node* node = ref.Get();
        if (!node)
            continue;
        engine::ExecuteOnNode<Handler>(*node, [&](Handler& handler) {
            data.used = false;
            send(handler);
        });
    }
}

void MyScrollRect::OnBeginDrag(PointerEventData& data) {
    if (_carouselLink) {
        // The movement of the input update in which the drag began, not the way since the
        // press: the direction the finger takes as the drag starts. A tie scrolls the page.
        _rootToParent = std::abs(data.delta.x) > std::abs(data.delta.y);
    }
    if (_rootToParent) {
        Forward<engine::BeginDragHandler>(data, [&](engine::BeginDragHandler& h) { h.OnBeginDrag(data); });
        return;
    }
    ScrollView::OnBeginDrag(data);
}

void MyScrollRect::OnDrag(PointerEventData& data) {
    if (_rootToParent) {
        Forward<engine::DragHandler>(data, [&](engine::DragHandler& h) { h.OnDrag(data); });
        return;
    }
    ScrollView::OnDrag(data);
}

void MyScrollRect::OnEndDrag(PointerEventData& data) {
    if (_rootToParent) {
        Forward<engine::EndDragHandler>(data, [&](engine::EndDragHandler& h) { h.OnEndDrag(data); });
        _rootToParent = false;
        return;
    }
    ScrollView::OnEndDrag(data);
}

void MyScrollRect::Describe(engine::ClassTable<MyScrollRect>& table) {
    table.Inherit<engine::ScrollView>()
        .Field("carouselLink", &MyScrollRect::_carouselLink)
        .Field("rootToParent", &MyScrollRect::_rootToParent);
}
