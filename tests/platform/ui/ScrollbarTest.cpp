#include "PointerTestScene.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using Visibility = ScrollView::ScrollbarVisibility;
using Direction = Scrollbar::Direction;

namespace {

// A 400 × 400 scroll view at (100, 100) whose viewport is a child stretched over it, with a
// content pivoted at its top-left corner; a 20 wide vertical scrollbar along its right edge
// and a 20 tall horizontal one along its bottom edge, each with a handle.
struct BarScene : PointerScene {
    Node* scroll { nullptr };
    Node* viewport { nullptr };
    Node* content { nullptr };
    ScrollView* view { nullptr };
    Scrollbar* vertical { nullptr };
    Scrollbar* horizontal { nullptr };

    explicit BarScene(Vec2 contentSize) {
        scroll = &Box(scene.Root(), "Scroll", { 100, 100, 400, 400 });
        viewport = &Box(*scroll, "Viewport", { 0, 0, 400, 400 }, false);
        viewport->AddComponent<Mask>();
        content = &Box(*viewport, "Content", { 0, 400 - contentSize.y, contentSize.x, contentSize.y });
        vertical = &AddBar("Vertical", { 380, 0, 20, 400 }, Direction::Vertical);
        horizontal = &AddBar("Horizontal", { 0, 0, 400, 20 }, Direction::Horizontal);
        view = &scroll->AddComponent<ScrollView>();
        view->SetContent(content);
        view->SetViewport(viewport);
        view->SetVerticalScrollbar(vertical);
        view->SetHorizontalScrollbar(horizontal);
        view->SetInertia(false);
        Frames(1);
    }
    Scrollbar& AddBar(std::string name, Rect r, Direction direction) {
        Node& bar = Box(*scroll, std::move(name), r);
        Node& handle = Box(bar, "Handle", { 0, 0, 0, 0 });
        auto& scrollbar = bar.AddComponent<Scrollbar>();
        scrollbar.SetDirection(direction);
        scrollbar.SetHandleRect(&handle);
        return scrollbar;
    }
    Rect HandleRect(const Scrollbar& bar) const { return bar.HandleRect()->Rect().CanvasRect(); }
};

} // namespace

TEST(Scrollbar, TheHandleIsTheVisibleShareAtTheNormalisedPosition) {
    BarScene s({ 800, 800 }); // twice the viewport each way
    EXPECT_FLOAT_EQ(s.vertical->Size(), 0.5F);
    EXPECT_FLOAT_EQ(s.horizontal->Size(), 0.5F);
    // The content's top-left corner shows: the vertical handle at the top, the other at the left.
    EXPECT_FLOAT_EQ(s.vertical->Value(), 1);
    EXPECT_FLOAT_EQ(s.horizontal->Value(), 0);
    EXPECT_EQ(s.HandleRect(*s.vertical), (Rect { 480, 300, 20, 200 }));
    EXPECT_EQ(s.HandleRect(*s.horizontal), (Rect { 100, 100, 200, 20 }));

    s.view->SetNormalizedPosition({ 1, 0.25F });
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.vertical->Value(), 0.25F);
    EXPECT_FLOAT_EQ(s.horizontal->Value(), 1);
    EXPECT_EQ(s.HandleRect(*s.vertical), (Rect { 480, 150, 20, 200 }));
    EXPECT_EQ(s.HandleRect(*s.horizontal), (Rect { 300, 100, 200, 20 }));
}

TEST(Scrollbar, DraggingTheHandleOrPressingTheTrackScrolls) {
    BarScene s({ 400, 800 });
    // The handle, caught off its centre, follows the pointer without jumping.
    s.Drag({ 490, 450 }, { 490, 350 }, 4);
    EXPECT_FLOAT_EQ(s.vertical->Value(), 0.5F);
    EXPECT_NEAR(s.view->NormalizedPosition().y, 0.5F, 1e-5);
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.vertical->Value(), 0.5F); // the view's own update agrees

    // A press on the track below the handle brings the handle's centre under the pointer.
    s.Tap({ 490, 150 });
    EXPECT_FLOAT_EQ(s.vertical->Value(), 0);
    EXPECT_NEAR(s.view->NormalizedPosition().y, 0, 1e-5);
}

TEST(Scrollbar, ValueAndSizeStayWithinTheTrack) {
    struct Case {
        Direction direction;
        float value;
        float size;
        Rect handle; // in a 200 × 100 track at (0, 0)
    };
    const Case cases[] = {
        { Direction::Horizontal, 0.5F, 0.5F, { 50, 0, 100, 100 } },
        { Direction::Horizontal, 2, 0.25F, { 150, 0, 50, 100 } },
        { Direction::Horizontal, -1, 3, { 0, 0, 200, 100 } },
        { Direction::Vertical, 1, 0.5F, { 0, 50, 200, 50 } },
        { Direction::Vertical, 0, -1, { 0, 0, 200, 0 } },
    };
    for (const Case& c : cases) {
        PointerScene s;
        Node& bar = Box(s.scene.Root(), "Bar", { 0, 0, 200, 100 });
        Node& handle = Box(bar, "Handle", { 0, 0, 0, 0 });
        auto& scrollbar = bar.AddComponent<Scrollbar>();
        scrollbar.SetHandleRect(&handle);
        scrollbar.SetDirection(c.direction);
        scrollbar.SetSize(c.size);
        scrollbar.SetValue(c.value);
        EXPECT_GE(scrollbar.Value(), 0);
        EXPECT_LE(scrollbar.Value(), 1);
        EXPECT_EQ(handle.Rect().CanvasRect(), c.handle) << c.value << " " << c.size;
    }
}

TEST(Scrollbar, VisibilityShowsHidesAndMakesRoom) {
    struct Case {
        Visibility visibility;
        float contentHeight;
        bool shown;
        Rect viewport;
    };
    const Rect full { 100, 100, 400, 400 };
    const Case cases[] = {
        { Visibility::Permanent, 300, true, full },
        { Visibility::Permanent, 800, true, full },
        { Visibility::AutoHide, 300, false, full },
        { Visibility::AutoHide, 800, true, full },
        // Room for the 20 wide scrollbar and the spacing of 10, only while the scrollbar shows.
        { Visibility::AutoHideAndExpandViewport, 300, false, full },
        { Visibility::AutoHideAndExpandViewport, 800, true, { 100, 100, 370, 400 } },
        // Fits the full height: no scrollbar, though a viewport that made room would not hold it.
        { Visibility::AutoHideAndExpandViewport, 400, false, full },
    };
    for (const Case& c : cases) {
        BarScene s({ 300, c.contentHeight });
        s.view->SetVerticalScrollbarVisibility(c.visibility);
        s.view->SetVerticalScrollbarSpacing(10);
        s.Frames(1);
        EXPECT_EQ(s.vertical->Owner().ActiveSelf(), c.shown)
            << static_cast<int>(c.visibility) << " " << c.contentHeight;
        EXPECT_EQ(s.viewport->Rect().CanvasRect(), c.viewport)
            << static_cast<int>(c.visibility) << " " << c.contentHeight;
    }
}

TEST(Scrollbar, AnAutoHiddenScrollbarComesBackWhenTheContentGrows) {
    BarScene s({ 300, 300 });
    s.view->SetVerticalScrollbarVisibility(Visibility::AutoHideAndExpandViewport);
    s.view->SetHorizontalScrollbarVisibility(Visibility::AutoHideAndExpandViewport);
    s.view->SetHorizontalScrollbarSpacing(5);
    s.Frames(1);
    EXPECT_FALSE(s.vertical->Owner().ActiveSelf());
    EXPECT_FALSE(s.horizontal->Owner().ActiveSelf());

    s.content->Rect().SetSizeDelta({ 900, 300 });
    s.Frames(1);
    EXPECT_FALSE(s.vertical->Owner().ActiveSelf());
    EXPECT_TRUE(s.horizontal->Owner().ActiveSelf());
    EXPECT_EQ(s.viewport->Rect().CanvasRect(), (Rect { 100, 125, 400, 375 }));

    s.content->Rect().SetSizeDelta({ 300, 300 });
    s.Frames(1);
    EXPECT_FALSE(s.horizontal->Owner().ActiveSelf());
    EXPECT_EQ(s.viewport->Rect().CanvasRect(), (Rect { 100, 100, 400, 400 }));
}
