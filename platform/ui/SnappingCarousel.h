#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ScrollView.h"

namespace engine {

// A horizontal scroll view of pages side by side, one viewport wide each, that settles on
// one page at a time. Once auto-arranging has started, the children of the elements' node,
// in child order, are the pages, laid out anew every frame. The elements' node is sized to
// the row; it is the content, or sits at the content's left edge (the content is sized too).
//
// The selection counter says which page to show: any int, wrapped into the pages by
// floating modulo, so a counter that runs below 0 or past the end still names a page.
class SnappingCarousel : public ScrollView {
public:
    SnappingCarousel();

    void StartAutoArranging(Node& elementsParent);
    // Moves, animated, to the page the counter `index` names.
    void ScrollToIndex(int index);
    // Shows the page the counter `index` names at once, with no animation: a page opened from
    // elsewhere (a list of contents, a search result) is simply there.
    void JumpToIndex(int index);
    // The counter wrapped into 0 .. count − 1 (remainder taken non-negative, then truncated)
    // while there are pages; the counter itself when there are none.
    int SelectedIndex() const;
    // Raised with SelectedIndex() once the carousel has settled on another page than the one
    // it last reported, after a swipe or a requested scroll.
    Event<int>& OnSelectionChange() { return _onSelectionChange; }

    int ElementCount() const;
    // Which page the viewport shows now, fractional while moving (0 = the first page).
    float ShownPage() const;

    // Per second: the share of the remaining way covered is 1 − e^(−speed · seconds).
    float SnapSpeed() const { return _snapSpeed; }
    void SetSnapSpeed(float speed) { _snapSpeed = speed; }
    // Canvas units per second: a release at least this fast turns to the neighbouring page.
    float SwipeVelocity() const { return _swipeVelocity; }
    void SetSwipeVelocity(float speed) { _swipeVelocity = speed; }

    void OnEndDrag(PointerEventData& data) override;

    static void Describe(ClassTable<SnappingCarousel>& table);

protected:
    void OnFrame() override;

private:
    void Arrange();
    float PageWidth() const;
    // Canvas units the content must move for page `page` to fill the viewport.
    float DistanceTo(int page) const;
    // Moves toward the selected page; returns whether it is there.
    bool Snap(float seconds);
    void ReportSelection();

    Ref<Node> _elements;
    int _counter { 0 };
    int _reported { 0 };
    // The viewport's canvas width when the pages were last laid out (0: not yet).
    float _arrangedWidth { 0 };
    float _snapSpeed { 15 };
    float _swipeVelocity { 800 };
    Event<int> _onSelectionChange { "SnappingCarousel.onSelectionChange" };
};

} // namespace engine
