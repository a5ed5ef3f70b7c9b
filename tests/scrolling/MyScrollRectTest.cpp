/*
 * Checks how a scroll view nested in other drag handlers shares a drag with them. The first
 * movement decides: with the carousel link on, a drag that starts more sideways than vertical is
 * routed to the handlers on the nodes above, and otherwise the view scrolls its own content. The
 * choice holds until the drag ends, whatever direction the pointer takes later. Recorders on the
 * parent nodes write the events they get to one shared list, which is checked along with the
 * view's state and the content's position.
 */
#include "PointerTestScene.h"

#include "platform/ui/SnappingCarousel.h"
#include "scrolling/MyScrollRect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Received {
    std::string who;
    std::string kind;
    Vec2 position;
    PointerButton button;
    friend bool operator==(const Received&, const Received&) = default;
};

// Shared by the recorders of a scene and emptied by the LinkedScene constructor, so two scenes
// alive at once would mix their events.
std::vector<Received> received;

// A drag handler above the page that notes every event it receives.
class Recorder : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    void OnBeginDrag(PointerEventData& d) override {
        received.push_back({ _name, "begin", d.position, d.button });
    }
    void OnDrag(PointerEventData& d) override { received.push_back({ _name, "drag", d.position, d.button }); }
    void OnEndDrag(PointerEventData& d) override {
        received.push_back({ _name, "end", d.position, d.button });
    }

private:
    std::string _name;
};

// Root / Outer (one recorder) / Holder (two recorders) / Page (the scroll view: a 400 × 400
// viewport at (100, 100) with a 1000 tall content, its top at the viewport's top).
struct LinkedScene : PointerScene {
    Node* content { nullptr };
    MyScrollRect* view { nullptr };

    LinkedScene() {
        received.clear();
        Node& outer = Box(scene.Root(), "Outer", { 0, 0, 1080, 1920 }, false);
        outer.AddComponent<Recorder>("outer");
        Node& holder = Box(outer, "Holder", { 0, 0, 1080, 1920 }, false);
        // Two handlers on one node tell routing that stops at a node's first handler from routing
        // that reaches them both.
        holder.AddComponent<Recorder>("holderA");
        holder.AddComponent<Recorder>("holderB");
        Node& page = Box(holder, "Page", { 100, 100, 400, 400 });
        page.AddComponent<Mask>();
        // The y axis points up and the box is placed by its lower edge: -600 + 1000 = 400 puts the
        // content's top level with the top of the 400 tall page and leaves 600 units to scroll.
        content = &Box(page, "Content", { 0, -600, 400, 1000 });
        view = &page.AddComponent<MyScrollRect>();
        view->SetContent(content);
        view->SetHorizontal(false);
        view->SetCarouselLink(true);
        Frames(1);
    }
    float Top() const { return content->Rect().CanvasRect().Top(); }

    // Presses at `from` and makes the drag begin with the first movement `first`.
    void Begin(Vec2 from, Vec2 first, PointerButton button = PointerButton::Left) {
        pointer.Press(from, button);
        // This one move yields both a begin and a drag event at the new position, and the event
        // counts in the tests include both.
        MoveTo(from + first);
    }
    void MoveTo(Vec2 to) {
        pointer.Move(to);
        Frames(1);
    }
};

// Builds an event for calling the handlers directly, which allows a drag that begins with no
// movement and does not depend on when the pointer starts one.
PointerEventData DragEvent(Vec2 position, Vec2 delta) {
    PointerEventData data;
    data.position = position;
    data.delta = delta;
    data.dragging = true;
    return data;
}

} // namespace

TEST(MyScrollRect, TheFirstMovementDecidesWhereTheDragGoes) {
    struct Case {
        Vec2 first;
        bool bothAxes;
        bool routed;
    };
    // A drag is routed only when |x| is greater than |y|: (-30, 29) goes to the nodes above by a
    // margin of one, while (20, 20) and (0, 0) stay with the view.
    const Case cases[] = {
        { { 30, 10 }, false, true },   // sideways
        { { -30, 29 }, false, true },  // sideways to the left, barely
        { { 30, 10 }, true, true },    // the view's own axes take no part
        { { 10, -30 }, false, false }, // vertical
        { { 20, 20 }, false, false },  // exactly diagonal
        { { -20, -20 }, true, false }, // exactly diagonal, the other way
        { { 0, 0 }, false, false },    // no movement at all
    };
    for (const Case& c : cases) {
        LinkedScene s;
        s.view->SetHorizontal(c.bothAxes);
        Vec2 start { 300, 300 };
        PointerEventData begin = DragEvent(start + c.first, c.first);
        s.view->OnBeginDrag(begin);
        EXPECT_EQ(s.view->RootToParent(), c.routed) << c.first.x << "," << c.first.y;
        EXPECT_EQ(s.view->Dragging(), !c.routed) << c.first.x << "," << c.first.y;

        float top = s.Top();
        // The way is counted from where the drag began, so 50 units upwards move the content by 50
        // when the view owns the drag and not at all when it is routed.
        PointerEventData drag = DragEvent(start + c.first + Vec2 { 0, 50 }, { 0, 50 });
        s.view->OnDrag(drag);
        EXPECT_FLOAT_EQ(s.Top(), c.routed ? top : top + 50) << c.first.x << "," << c.first.y;
        s.view->OnEndDrag(drag);
        EXPECT_FALSE(s.view->RootToParent());
        EXPECT_EQ(received.size(), c.routed ? 9U : 0U)
            << c.first.x << "," << c.first.y; // 3 events × 3 handlers
    }
}

TEST(MyScrollRect, ASidewaysDragThatTurnsVerticalStaysWithTheNodesAbove) {
    LinkedScene s;
    float top = s.Top();
    s.Begin({ 300, 300 }, { 30, 5 });
    // From y = 305 to 550 the pointer covers 245 units vertically against 30 sideways, yet the
    // choice made at the start must hold.
    for (float y : { 350.0F, 450.0F, 550.0F }) {
        s.MoveTo({ 330, y });
        EXPECT_TRUE(s.view->RootToParent());
        EXPECT_FALSE(s.view->Dragging());
    }
    s.pointer.Release({ 330, 550 }, PointerButton::Left);
    s.Frames(30);
    EXPECT_FLOAT_EQ(s.Top(), top);
    EXPECT_FALSE(s.view->RootToParent());
    std::vector<std::string> outer;
    for (const Received& r : received)
        if (r.who == "outer")
            outer.push_back(r.kind);
    EXPECT_THAT(outer, ElementsAre("begin", "drag", "drag", "drag", "drag", "end"));
}

TEST(MyScrollRect, AVerticalDragThatTurnsSidewaysKeepsScrollingThePage) {
    LinkedScene s;
    // Without inertia the end position depends on the pointer alone. The drag begins at y = 330,
    // after the first move, so ending at 430 scrolls by 430 - 330 = 100.
    s.view->SetInertia(false);
    float top = s.Top();
    s.Begin({ 300, 300 }, { 5, 30 });
    EXPECT_TRUE(s.view->Dragging());
    s.MoveTo({ 305, 400 });
    s.MoveTo({ 600, 420 });
    s.MoveTo({ 900, 430 });
    s.pointer.Release({ 900, 430 }, PointerButton::Left);
    // The content follows the pointer's vertical way from where the drag began.
    EXPECT_FLOAT_EQ(s.Top(), top + 100);
    EXPECT_FALSE(s.view->Dragging());
    EXPECT_THAT(received, IsEmpty());
}

TEST(MyScrollRect, SwitchingTheLinkOffMidDragKeepsForwardingUntilTheDragEnds) {
    LinkedScene s;
    s.view->SetInertia(false);
    s.Begin({ 300, 300 }, { 30, 0 });
    // This must not affect the drag under way: the handlers above have had its begin and still
    // need its end.
    s.view->SetCarouselLink(false);
    s.MoveTo({ 360, 300 });
    s.pointer.Release({ 360, 300 }, PointerButton::Left);
    ASSERT_EQ(received.size(), 12U); // begin, two drag steps, end × 3 handlers
    EXPECT_EQ(received.back().kind, "end");
    EXPECT_FALSE(s.view->RootToParent());

    // With the link off the next sideways drag is the page's own.
    received.clear();
    float top = s.Top();
    // Mostly sideways, but no longer routed. The drag begins at y = 310, so moving to 360 scrolls
    // by 50.
    s.Begin({ 300, 300 }, { 40, 10 });
    EXPECT_TRUE(s.view->Dragging());
    s.MoveTo({ 340, 360 });
    s.pointer.Release({ 340, 360 }, PointerButton::Left);
    EXPECT_FLOAT_EQ(s.Top(), top + 50);
    EXPECT_THAT(received, IsEmpty());
}

TEST(MyScrollRect, EveryHandlerAboveGetsEachRoutedEventNearestFirst) {
    LinkedScene s;
    // The expected order below is nearest node first and, on one node, the order in which its
    // handlers were added.
    s.Begin({ 300, 300 }, { 30, 0 }, PointerButton::Right);
    s.pointer.Release({ 330, 300 }, PointerButton::Right);
    const Vec2 at { 330, 300 };
    const auto R = PointerButton::Right;
    // A secondary button is forwarded as well: the handlers above decide what it means.
    EXPECT_THAT(received,
                ElementsAre(Received { "holderA", "begin", at, R }, Received { "holderB", "begin", at, R },
                            Received { "outer", "begin", at, R }, Received { "holderA", "drag", at, R },
                            Received { "holderB", "drag", at, R }, Received { "outer", "drag", at, R },
                            Received { "holderA", "end", at, R }, Received { "holderB", "end", at, R },
                            Received { "outer", "end", at, R }));
}

TEST(MyScrollRect, APressStopsTheGlideWhetherOrNotTheDragIsRouted) {
    struct Case {
        Vec2 first;
        bool routed;
    };
    const Case cases[] = { { { 40, 0 }, true }, { { 0, 40 }, false } };
    for (const Case& c : cases) {
        LinkedScene s;
        // Scrolls 300 of the 600 units, which leaves the glide that follows room before it meets
        // an edge.
        s.Drag({ 300, 150 }, { 300, 450 }, 10);
        s.Frames(2);
        ASSERT_GT(s.view->Velocity().y, 100);
        s.pointer.Press({ 300, 300 }, PointerButton::Left);
        EXPECT_EQ(s.view->Velocity(), (Vec2 {}));
        s.MoveTo(Vec2 { 300, 300 } + c.first);
        EXPECT_EQ(s.view->RootToParent(), c.routed);
        float held = s.Top();
        s.pointer.Release(Vec2 { 300, 300 } + c.first, PointerButton::Left);
        // A routed drag leaves the page standing: nothing brings the glide back.
        if (c.routed) {
            s.Frames(10);
            EXPECT_FLOAT_EQ(s.Top(), held);
        }
    }
}

TEST(MyScrollRect, ASidewaysSwipeOnAPageTurnsTheCarouselAroundIt) {
    PointerScene s;
    Node& view = Box(s.scene.Root(), "Carousel", { 100, 100, 400, 600 });
    view.AddComponent<Mask>();
    Node& pages = Box(view, "Pages", { 0, 0, 400, 600 }, false);
    std::vector<Node*> contents;
    for (int i = 0; i < 3; ++i) {
        Node& page = Box(pages, "Page" + std::to_string(i), { 0, 0, 10, 10 });
        Node& content = Box(page, "Content", { 0, -1400, 400, 2000 });
        auto& scroll = page.AddComponent<MyScrollRect>();
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        scroll.SetCarouselLink(true);
        contents.push_back(&content);
    }
    auto& carousel = view.AddComponent<SnappingCarousel>();
    carousel.StartAutoArranging(pages);
    s.Frames(1);
    float top = contents[0]->Rect().CanvasRect().Top();

    // The swipe goes 250 units left, more than half of the 400 wide view, and 20 up. The carousel
    // has to settle on page 1 within the 60 frames, and the vertical drift must not scroll the
    // page's own content.
    s.Drag({ 400, 400 }, { 150, 420 }, 5);
    s.Frames(60);
    EXPECT_EQ(carousel.SelectedIndex(), 1);
    EXPECT_NEAR(carousel.ShownPage(), 1, 1e-3);
    EXPECT_FLOAT_EQ(contents[0]->Rect().CanvasRect().Top(), top);
}
