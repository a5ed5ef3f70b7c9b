/*
 * Checks which node the pointer hits and which handlers then get the event: stacking and masks,
 * the way up through parents, the drag threshold, the click rules and direct delivery to one node.
 * Recorder components append their events as text to a shared journal, and the tests compare the
 * lines in order. Presses, releases and wheel turns show in the journal without a frame, while the
 * drag tests run frames so that the pointer update can act on the moves.
 */
#include "PointerTestScene.h"

#include "platform/ui/PointerHandlers.h"
#include "tests/support/ExpectLoggedError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Points to the lines of the living Journal and is null otherwise. Note uses it unchecked, so a
// test creates its Journal before any event is sent, and has one at a time.
std::vector<std::string>* journal = nullptr;

// Writes "<tag>.<event>" for the events it receives; the tag is the node's name unless set.
class Recorder : public Component {
public:
    // Tells two recorders on the same node apart, where the node's name would give equal lines.
    std::string tag;

protected:
    void Note(const char* event) const {
        journal->push_back((tag.empty() ? Owner().Name() : tag) + "." + event);
    }
};

// Press, drag and wheel are recorded by separate classes so that a test can put them on different
// nodes and see where each kind of event ends up.
class PressRecorder : public Recorder,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

class DragRecorder : public Recorder, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    // A copy of the event data as it was at the start of the drag, for checks after the dispatch
    // is over.
    PointerEventData begin;

    void OnBeginDrag(PointerEventData& data) override {
        begin = data;
        Note("begin");
    }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class WheelRecorder : public Recorder, public ScrollHandler {
public:
    void OnScroll(PointerEventData&) override { Note("wheel"); }
};

// Not a Recorder: it leaves no line in the journal, and the logged error is the sign that it ran.
class ThrowingDrag : public Component, public DragHandler {
public:
    void OnDrag(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

struct Journal {
    std::vector<std::string> lines;
    Journal() { journal = &lines; }
    ~Journal() { journal = nullptr; }
    // Empties the journal as it returns it, so each check sees just the events since the previous
    // one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

} // namespace

TEST(PointerRaycast, FindsTheTopmostHittableNodeUnderThePoint) {
    PointerScene s;
    Node& root = s.scene.Root();
    Box(root, "Back", { 0, 0, 1080, 1920 });
    // Child boxes are placed relative to their parent: Inner covers 150 to 250 on the canvas in
    // both directions, and Plain 300 to 400.
    Node& panel = Box(root, "Panel", { 100, 100, 400, 400 });
    Box(panel, "Inner", { 50, 50, 100, 100 });
    Box(panel, "Plain", { 200, 200, 100, 100 }, false);
    Box(root, "Cover", { 160, 160, 20, 20 });
    Node& viewport = Box(root, "Viewport", { 600, 100, 300, 300 });
    viewport.AddComponent<Mask>();
    // Content reaches from -100 to 600 on the canvas while the viewport shows 100 to 400, so (800,
    // 500) is on the content but cut off by the mask. Sticker covers 450 to 550 in height, wholly
    // outside the viewport.
    Node& content = Box(viewport, "Content", { 0, -200, 300, 700 });
    Box(content, "Sticker", { 0, 550, 100, 100 }).GetComponent<Graphic>()->SetMaskable(false);
    Box(root, "Hidden", { 100, 1000, 200, 200 }).SetActive(false);
    Box(root, "Ghost", { 100, 1300, 200, 200 }).GetComponent<Graphic>()->SetRaycastTarget(false);

    struct Case {
        Vec2 point;
        const char* expected;
    };
    const Case cases[] = {
        { { 120, 120 }, "Panel" },   { { 155, 155 }, "Inner" },
        { { 165, 165 }, "Cover" },   // a later sibling is drawn on top
        { { 310, 310 }, "Panel" },   // a node without a graphic is not hit
        { { 650, 200 }, "Content" }, // inside the mask
        { { 800, 500 }, "Back" },    // content outside the mask
        { { 650, 500 }, "Sticker" }, // outside the mask, but not maskable
        { { 150, 1100 }, "Back" },   // inactive node
        { { 150, 1400 }, "Back" },   // not a raycast target
        { { -5, 10 }, nullptr },
    };
    for (const Case& c : cases) {
        Node* hit = PointerDispatcher::Raycast(s.scene, c.point);
        // A miss and a null expectation both turn into "none", so they compare as equal text and
        // no null pointer becomes a string.
        EXPECT_EQ(hit ? hit->Name() : std::string("none"), c.expected ? c.expected : "none")
            << "at " << c.point.x << ", " << c.point.y;
    }
}

TEST(PointerDispatch, NestedHandlersTheInnermostTakesTheEvent) {
    Journal j;
    PointerScene s;
    Node& outer = Box(s.scene.Root(), "Outer", { 0, 0, 500, 500 });
    outer.AddComponent<PressRecorder>();
    Box(outer, "Inner", { 100, 100, 100, 100 }).AddComponent<PressRecorder>();

    // The point lies in both boxes, yet Outer records nothing: the event stops at the first node
    // that handles it.
    s.Tap({ 150, 150 });
    EXPECT_THAT(j.Take(), ElementsAre("Inner.down", "Inner.up", "Inner.click"));
    s.Tap({ 300, 300 });
    EXPECT_THAT(j.Take(), ElementsAre("Outer.down", "Outer.up", "Outer.click"));
}

TEST(PointerDispatch, EachKindGoesUpToTheFirstNodeThatHandlesIt) {
    Journal j;
    PointerScene s;
    Node& scroller = Box(s.scene.Root(), "Scroller", { 0, 0, 1080, 1000 });
    scroller.AddComponent<DragRecorder>();
    scroller.AddComponent<WheelRecorder>();
    Node& row = Box(scroller, "Row", { 0, 400, 1080, 200 });
    row.AddComponent<PressRecorder>();
    Box(row, "Icon", { 10, 10, 100, 100 }); // hit first, handles nothing

    // The press lands on Icon and climbs to Row for the press and to Scroller for the drag. Each
    // step is 50 units, so the drag begins in the first frame and the four frames give four drag
    // events.
    s.Drag({ 50, 450 }, { 50, 650 }, 4);
    // The row lets go of its press as soon as the drag begins; a drag is never a click.
    EXPECT_THAT(j.Take(), ElementsAre("Row.down", "Row.up", "Scroller.begin", "Scroller.drag",
                                      "Scroller.drag", "Scroller.drag", "Scroller.drag", "Scroller.end"));
    s.pointer.Wheel({ 50, 450 }, { 0, 1 });
    EXPECT_THAT(j.Take(), ElementsAre("Scroller.wheel"));
}

TEST(PointerDispatch, DragBeginsOnlyAfterMovingPastTheThreshold) {
    struct Case {
        Vec2 move;
        bool drags;
    };
    // The distance is measured in a straight line: with { 8, 8 } neither axis passes 10 alone, but
    // the move does.
    const Case cases[] = {
        { { 9, 0 }, false },
        { { 0, -10 }, false }, // exactly the threshold is not past it
        { { 11, 0 }, true },
        { { 8, 8 }, true }, // 11.3 units diagonally
    };
    for (const Case& c : cases) {
        Journal j;
        PointerScene s;
        Node& node = Box(s.scene.Root(), "N", { 0, 0, 500, 500 });
        node.AddComponent<PressRecorder>();
        node.AddComponent<DragRecorder>();
        // One frame carries the whole move, so a drag that begins gives exactly one drag event.
        s.Drag({ 200, 200 }, Vec2 { 200, 200 } + c.move, 1);
        // Here one node handles both press and drag, so it keeps its press until the release and
        // "up" comes after "drag". When the drag goes to another node, as with Row and Scroller
        // above, the press is let go before "begin". Neither order has a click.
        if (c.drags)
            EXPECT_THAT(j.Take(), ElementsAre("N.down", "N.begin", "N.drag", "N.up", "N.end")) << c.move.x;
        else
            EXPECT_THAT(j.Take(), ElementsAre("N.down", "N.up", "N.click")) << c.move.x;
    }
}

TEST(PointerDispatch, BeginDragCarriesTheMovementOfItsOwnUpdate) {
    Journal j;
    PointerScene s;
    auto& recorder = Box(s.scene.Root(), "N", { 0, 0, 500, 500 }).AddComponent<DragRecorder>();
    s.pointer.Press({ 100, 100 }, PointerButton::Right);
    // This is about 6.3 units from the press, still below the threshold. The next move is about
    // 12.6 units from it and starts the drag.
    s.pointer.Move({ 106, 102 });
    s.Frames(1);
    s.pointer.Move({ 104, 112 });
    s.Frames(1);
    EXPECT_THAT(j.Take(), ElementsAre("N.begin", "N.drag"));
    // Measured from the previous update's position, (106, 102), and not from the press, which
    // would give (4, 12).
    EXPECT_EQ(recorder.begin.delta, (Vec2 { -2, 10 }));
    EXPECT_EQ(recorder.begin.position, (Vec2 { 104, 112 }));
    EXPECT_EQ(recorder.begin.pressPosition, (Vec2 { 100, 100 }));
    EXPECT_EQ(recorder.begin.button, PointerButton::Right);
    EXPECT_TRUE(recorder.begin.dragging);
}

TEST(PointerDispatch, ClickNeedsPressAndReleaseOnTheSameHandler) {
    Journal j;
    PointerScene s;
    Node& a = Box(s.scene.Root(), "A", { 0, 0, 100, 100 });
    a.AddComponent<PressRecorder>();
    Box(a, "Label", { 10, 10, 20, 20 }); // part of A's handler
    Box(s.scene.Root(), "B", { 200, 0, 100, 100 }).AddComponent<PressRecorder>();

    s.pointer.Press({ 50, 50 }, PointerButton::Left);
    // The release is over B, but "up" still goes to A, which took the press; B gets neither an
    // "up" nor a click.
    s.pointer.Release({ 250, 50 }, PointerButton::Left);
    EXPECT_THAT(j.Take(), ElementsAre("A.down", "A.up"));

    s.pointer.Press({ 50, 50 }, PointerButton::Left);
    // This point is on Label, which has no handler, so the release climbs to A and counts as a
    // click there.
    s.pointer.Release({ 15, 15 }, PointerButton::Left);
    EXPECT_THAT(j.Take(), ElementsAre("A.down", "A.up", "A.click"));

    // A release of another button than the pressed one is not this press's end.
    s.pointer.Press({ 50, 50 }, PointerButton::Left);
    // The right release adds no line to the journal; the single "up" and "click" below come from
    // the left one.
    s.pointer.Release({ 50, 50 }, PointerButton::Right);
    EXPECT_TRUE(s.pointer.Pressed());
    s.pointer.Release({ 50, 50 }, PointerButton::Left);
    EXPECT_THAT(j.Take(), ElementsAre("A.down", "A.up", "A.click"));
}

TEST(PointerDispatch, ExecuteOnNodeReachesEveryHandlerOfTheNodeInOrder) {
    Journal j;
    PointerScene s;
    Node& node = Box(s.scene.Root(), "N", { 0, 0, 100, 100 });
    node.AddComponent<DragRecorder>().tag = "first";
    // Placed between the two drag recorders, so that the line from "second" proves an exception
    // does not keep later handlers from their turn.
    node.AddComponent<ThrowingDrag>();
    node.AddComponent<PressRecorder>();
    node.AddComponent<DragRecorder>().tag = "second";
    PointerEventData data;

    ExpectLoggedError thrown("pointer handler (anonymous namespace)::ThrowingDrag on /N: broken handler");
    // The result tells whether the node had a handler of this kind, and it stays true although one
    // of them threw.
    EXPECT_TRUE(ExecuteOnNode<DragHandler>(node, [&](DragHandler& h) { h.OnDrag(data); }));
    EXPECT_THAT(j.Take(), ElementsAre("first.drag", "second.drag"));
    // False because no component here handles scrolling.
    EXPECT_FALSE(ExecuteOnNode<ScrollHandler>(node, [&](ScrollHandler& h) { h.OnScroll(data); }));
    // The drag handlers are still on the node, but an inactive node gets no events and counts as
    // having no handler.
    node.SetActive(false);
    EXPECT_FALSE(ExecuteOnNode<DragHandler>(node, [&](DragHandler& h) { h.OnDrag(data); }));
    EXPECT_THAT(j.Take(), IsEmpty());
}
