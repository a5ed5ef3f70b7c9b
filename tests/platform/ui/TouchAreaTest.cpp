#include "PointerTestScene.h"

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TouchArea.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

std::string* clicked = nullptr;

// Writes its node's name into `clicked` when clicked.
class ClickName : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { *clicked = Owner().Name(); }
};

// A scene whose taps say which control took them ("" for none).
struct TapScene : PointerScene {
    std::string last;
    TapScene() { clicked = &last; }
    ~TapScene() { clicked = nullptr; }
    TapScene(const TapScene&) = delete;
    TapScene& operator=(const TapScene&) = delete;

    std::string TapAt(Vec2 at) {
        last.clear();
        Tap(at);
        return last;
    }
};

// A control drawn at `r` that takes the finger over at least `touch` (its own units).
Node& Control(Node& parent, std::string name, Rect r, Vec2 touch) {
    Node& node = Box(parent, std::move(name), r);
    node.GetComponent<Graphic>()->SetTouchSize(touch);
    node.AddComponent<ClickName>();
    return node;
}

} // namespace

TEST(TouchArea, GrowsAboutItsCentreToTheLeastSizeAndStaysOnTheScreen) {
    struct Case {
        const char* what;
        Rect drawn;
        Vec2 least;
        Rect grown;
    };
    const Rect screen { 0, 0, 1080, 1920 };
    const Case cases[] = {
        { "a low control grows up and down alike",
          { 100, 500, 310, 124 },
          { 0, 132 },
          { 100, 496, 310, 132 } },
        { "a large control is never shrunk", { 100, 500, 420, 420 }, { 132, 132 }, { 100, 500, 420, 420 } },
        { "a thin bar on the right edge grows leftwards",
          { 1062, 100, 12, 1700 },
          { 132, 132 },
          { 948, 100, 132, 1700 } },
        { "on the bottom edge it grows upwards", { 400, 0, 96, 96 }, { 132, 132 }, { 382, 0, 132, 132 } },
        { "partly off the screen, it grows on the side that has room",
          { -50, 500, 100, 100 },
          { 132, 0 },
          { -50, 500, 132, 100 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrowToTouchSize(c.drawn, c.least, screen), c.grown) << c.what;
}

TEST(TouchArea, TheTouchSizeIsInTheNodesOwnUnitsAndScalesWithIt) {
    PointerScene s;
    Node& row = Box(s.scene.Root(), "Row", { 0, 1000, 1080, 200 }, false);
    row.Rect().SetLocalScale({ 1.5F, 1.5F, 1 });
    Node& button = Box(row, "Button", { 100, 50, 60, 60 });
    button.GetComponent<Graphic>()->SetTouchSize({ 100, 100 });
    s.Frames(1);
    Rect drawn = button.Rect().CanvasRect();
    Rect touch = button.GetComponent<Graphic>()->TouchRect();
    EXPECT_FLOAT_EQ(drawn.width, 90);
    EXPECT_FLOAT_EQ(touch.width, 150);
    EXPECT_FLOAT_EQ(touch.height, 150);
    EXPECT_FLOAT_EQ(touch.x + touch.width / 2, drawn.x + drawn.width / 2);
}

// Two 130-unit sound buttons 10 apart, each taking the finger over 200 units: their areas
// overlap across both drawings and the gap.
TEST(TouchArea, NeighboursKeepTheirDrawingsAndSplitTheRestByNearness) {
    TapScene s;
    Box(s.scene.Root(), "Page", { 0, 0, 1080, 1920 });
    Control(s.scene.Root(), "Play", { 100, 500, 130, 130 }, { 200, 200 });
    Control(s.scene.Root(), "Slow", { 240, 500, 130, 130 }, { 200, 200 });
    s.Frames(1);
    struct Case {
        Vec2 at;
        const char* taken;
    };
    const Case cases[] = {
        { { 225, 560 }, "Play" },                           // on Play's drawing, inside Slow's area
        { { 245, 560 }, "Slow" },                           // on Slow's drawing, inside Play's area
        { { 232, 560 }, "Play" },                           // in the gap, 2 from Play, 8 from Slow
        { { 238, 560 }, "Slow" }, { { 235, 560 }, "Slow" }, // as near to both: the one drawn later, on top
        { { 150, 470 }, "Play" },                           // below Play, in its area only
        { { 400, 560 }, "Slow" },                           // right of Slow, in its area
        { { 150, 420 }, "" },                               // below both areas: the page
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.TapAt(c.at), c.taken) << c.at.x << ", " << c.at.y;
}

TEST(TouchArea, WhatIsDrawnOnTopHidesTheAreasBeneathIt) {
    TapScene s;
    Box(s.scene.Root(), "Background", { 0, 0, 1080, 1920 });
    Control(s.scene.Root(), "Toggle", { 40, 500, 1000, 84 }, { 0, 132 });
    Box(s.scene.Root(), "Panel", { 0, 0, 1080, 480 });
    s.Frames(1);
    EXPECT_EQ(s.TapAt({ 500, 490 }), "Toggle"); // below the drawing, above the panel
    EXPECT_EQ(s.TapAt({ 500, 475 }), "");       // on the panel drawn over the area
    EXPECT_EQ(s.TapAt({ 500, 600 }), "Toggle"); // above the drawing, the background beneath
}

TEST(TouchArea, AControlInsideAnotherKeepsItsOwnArea) {
    TapScene s;
    Node& field = Control(s.scene.Root(), "Field", { 170, 1780, 886, 116 }, { 0, 132 });
    Control(field, "Clear", { 776, 10, 96, 96 }, { 132, 132 });
    s.Frames(1);
    EXPECT_EQ(s.TapAt({ 170 + 766, 1838 }), "Clear"); // 10 left of the clear control, on the field
    EXPECT_EQ(s.TapAt({ 400, 1838 }), "Field");
    EXPECT_EQ(s.TapAt({ 400, 1775 }), "Field"); // below the field's drawing, in its area
}

TEST(TouchArea, AMaskClipsTheAreaAsItClipsTheDrawing) {
    TapScene s;
    Node& viewport = Box(s.scene.Root(), "Viewport", { 100, 400, 800, 800 });
    viewport.AddComponent<Mask>();
    Control(viewport, "Row", { 0, 0, 800, 84 }, { 0, 132 });
    s.Frames(1);
    EXPECT_EQ(s.TapAt({ 500, 405 }), "Row");
    EXPECT_EQ(s.TapAt({ 500, 395 }), ""); // in the area, outside the viewport
}

TEST(TouchArea, ADragBegunInAControlsAreaScrollsTheViewAroundIt) {
    TapScene s;
    Node& viewport = Box(s.scene.Root(), "Viewport", { 100, 100, 800, 800 });
    viewport.AddComponent<Mask>();
    Node& content = Box(viewport, "Content", { 0, -1200, 800, 2000 });
    auto& view = viewport.AddComponent<ScrollView>();
    view.SetContent(&content);
    view.SetHorizontal(false);
    view.SetInertia(false);
    Control(content, "Toggle", { 0, 1700, 800, 84 }, { 0, 132 });
    s.Frames(1);
    float top = content.Rect().CanvasRect().Top();
    // 20 above the drawn row: inside its area only.
    Vec2 inArea { 500, 100 - 1200 + 1700 + 84 + 20 };
    EXPECT_EQ(s.TapAt(inArea), "Toggle");
    s.last.clear();
    s.Drag(inArea, inArea + Vec2 { 0, 200 }, 10);
    EXPECT_EQ(s.last, "");
    EXPECT_GT(content.Rect().CanvasRect().Top() - top, 150);
}

namespace {

// A page-tall viewport that scrolls both ways (its content is wider than the screen, as a
// carousel's pages are) with a 12-wide vertical scrollbar on the right edge whose handle takes
// the finger over 132.
struct ThinBarScene : PointerScene {
    Node* content { nullptr };
    Node* handle { nullptr };
    Scrollbar* scrollbar { nullptr };

    ThinBarScene() {
        Node& viewport = Box(scene.Root(), "Viewport", { 0, 100, 1080, 1700 });
        viewport.AddComponent<Mask>();
        content = &Box(viewport, "Content", { 0, -5100, 2160, 6800 });
        Node& bar = Box(scene.Root(), "Scrollbar", { 1062, 100, 12, 1700 });
        handle = &Box(bar, "Handle", {});
        handle->GetComponent<Graphic>()->SetTouchSize({ 132, 132 });
        scrollbar = &bar.AddComponent<Scrollbar>();
        scrollbar->SetDirection(Scrollbar::Direction::Vertical);
        scrollbar->SetHandleRect(handle);
        auto& view = viewport.AddComponent<ScrollView>();
        view.SetContent(content);
        view.SetInertia(false);
        view.SetMovement(ScrollView::MovementType::Clamped);
        view.SetVerticalScrollbar(scrollbar);
        Frames(1);
    }
    Rect HandleRect() const { return handle->Rect().CanvasRect(); }
};

} // namespace

TEST(TouchArea, AThinHandleIsCaughtAcrossItsAreaWithoutJumping) {
    ThinBarScene s;
    Rect before = s.HandleRect();
    ASSERT_FLOAT_EQ(before.Top(), 1800);
    // 100 left of the 12-wide handle, near its lower end, then down by 300: the handle follows
    // the finger from where it caught it, without first centring on it.
    Vec2 press { before.x - 100, before.y + 20 };
    s.Drag(press, press - Vec2 { 0, 300 }, 10);
    EXPECT_NEAR(s.HandleRect().Top(), 1500, 0.5F);
    EXPECT_LT(s.scrollbar->Value(), 1);
    // Outside the handle's area, the press on the drawn track still jumps.
    s.Tap({ 1068, 150 });
    EXPECT_FLOAT_EQ(s.scrollbar->Value(), 0);
}

TEST(TouchArea, ASwipeAcrossAThinHandlesAreaGoesToTheViewBeneath) {
    ThinBarScene s;
    Rect handle = s.HandleRect();
    float contentLeft = s.content->Rect().CanvasRect().x;
    // Sideways from beside the handle, as a reader turns a page: the view beneath moves, the
    // handle stays.
    Vec2 press { handle.x - 60, handle.y + handle.height / 2 };
    s.Drag(press, press - Vec2 { 400, 20 }, 10);
    EXPECT_FLOAT_EQ(s.scrollbar->Value(), 1);
    EXPECT_LT(s.content->Rect().CanvasRect().x, contentLeft - 300);
    // On the drawn handle itself, the same swipe is the handle's: the view does not move.
    float contentLeftAfter = s.content->Rect().CanvasRect().x;
    Vec2 onHandle { handle.x + 6, handle.y + handle.height / 2 };
    s.Drag(onHandle, onHandle - Vec2 { 400, 20 }, 10);
    EXPECT_FLOAT_EQ(s.content->Rect().CanvasRect().x, contentLeftAfter);
}
