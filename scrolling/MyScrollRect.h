#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/ui/ScrollView.h"

// The scroll view of a page inside a section's carousel. The pointer dispatch hands a drag
// only to the innermost node that handles drags, so a plain scroll view on the page would
// keep every drag from the carousel. With the carousel link on, a drag whose first movement
// is more horizontal than vertical is routed instead: each of its events goes to every drag
// handler of every node above this one (the carousel among them), and this view ignores it.
// A drag that begins vertically, diagonally or without movement scrolls the page. A drag
// keeps the routing decided at its beginning until it ends, whatever direction it takes.
class MyScrollRect : public engine::ScrollView {
public:
    // Read only when a drag begins.
    bool CarouselLink() const { return _carouselLink; }
    void SetCarouselLink(bool on) { _carouselLink = on; }
    // Whether the drag in progress is routed to the nodes above.
    bool RootToParent() const { return _rootToParent; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    static void Describe(engine::ClassTable<MyScrollRect>& table);

private:
    // Sends the event to every enabled Handler component of every node from the parent up
    // to the root, nearest node first, each node's components in order.
    template <class Handler, class Send> void Forward(engine::PointerEventData& data, Send&& send);

    bool _carouselLink { false };
    // Set and read only by the three drag handlers; never saved with the scene.
    bool _rootToParent { false };
};
