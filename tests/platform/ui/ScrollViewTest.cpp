#include "PointerTestScene.h"

#include "platform/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using Movement = ScrollView::MovementType;

namespace {

// A 400 × 400 viewport at (100, 100) with a 1000 tall content, its top at the viewport's top.
struct ScrollScene : PointerScene {
    Node* viewport { nullptr };
    Node* content { nullptr };
    ScrollView* view { nullptr };

    explicit ScrollScene(float contentHeight = 1000) {
        viewport = &Box(scene.Root(), "Viewport", { 100, 100, 400, 400 });
        viewport->AddComponent<Mask>();
        content = &Box(*viewport, "Content", { 0, 400 - contentHeight, 400, contentHeight });
        view = &viewport->AddComponent<ScrollView>();
        view->SetContent(content);
        view->SetHorizontal(false);
        Frames(1);
    }
    float Top() const { return content->Rect().CanvasRect().Top(); }
    float Bottom() const { return content->Rect().CanvasRect().y; }
};

} // namespace

TEST(ScrollView, DraggingPastABoundFollowsTheMovementType) {
    struct Case {
        Movement movement;
        float minShown;
        float maxShown;
        float afterRelease;
    };
    // The pointer moves 200 down in 20-unit steps; the content follows from the step where
    // the drag began, so a free content moves 180.
    const Case cases[] = {
        { Movement::Unrestricted, 180, 180, 180 },
        { Movement::Elastic, 1, 100, 0 },
        { Movement::Clamped, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        ScrollScene s;
        s.view->SetMovement(c.movement);
        s.view->SetInertia(false);
        s.Drag({ 300, 300 }, { 300, 100 }, 10);
        float gap = 500 - s.Top(); // how far the content's top left the viewport's top
        EXPECT_GE(gap, c.minShown - 0.01F) << static_cast<int>(c.movement);
        EXPECT_LE(gap, c.maxShown + 0.01F) << static_cast<int>(c.movement);
        s.Frames(60);
        EXPECT_NEAR(500 - s.Top(), c.afterRelease, 0.01F) << static_cast<int>(c.movement);
    }
}

TEST(ScrollView, ClampedContentNeverLeavesItsBounds) {
    ScrollScene s;
    s.view->SetMovement(Movement::Clamped);
    auto inBounds = [&] {
        EXPECT_GE(s.Top(), 500 - 0.01F);
        EXPECT_LE(s.Bottom(), 100 + 0.01F);
    };
    // A fast fling up, far past the bottom, then gliding on against the bound.
    s.pointer.Press({ 300, 150 }, PointerButton::Left);
    for (int i = 1; i <= 10; ++i) {
        s.pointer.Move({ 300, 150 + 150.0F * static_cast<float>(i) });
        s.Frames(1);
        inBounds();
    }
    s.pointer.Release({ 300, 1650 }, PointerButton::Left);
    for (int i = 0; i < 60; ++i) {
        s.Frames(1);
        inBounds();
    }
    EXPECT_NEAR(s.Bottom(), 100, 0.01F);
    EXPECT_NEAR(s.view->NormalizedPosition().y, 0, 1e-4);
    EXPECT_EQ(s.view->Velocity(), (Vec2 {}));
}

TEST(ScrollView, InertiaGlidesOnAndDecelerates) {
    ScrollScene s(100000);
    s.view->SetNormalizedPosition({ 0, 0.5F });
    s.Frames(1);
    s.Drag({ 300, 150 }, { 300, 450 }, 10); // 30 units a frame: 1800 a second
    s.Frames(1);
    float released = s.view->Velocity().y;
    EXPECT_GT(released, 900);

    float last = s.Bottom();
    float lastStep = 1e9F;
    for (int i = 0; i < 60; ++i) {
        s.Frames(1);
        float step = s.Bottom() - last;
        EXPECT_GT(step, 0);
        EXPECT_LT(step, lastStep);
        last = s.Bottom();
        lastStep = step;
    }
    // After one second the speed is the deceleration rate's share of what it was.
    EXPECT_NEAR(s.view->Velocity().y / released, 0.135F, 1e-3);
    s.Frames(600);
    EXPECT_EQ(s.view->Velocity(), (Vec2 {}));
    float stopped = s.Bottom();
    s.Frames(5);
    EXPECT_EQ(s.Bottom(), stopped);
}

TEST(ScrollView, APressStopsTheGlideAndNoInertiaStopsAtRelease) {
    ScrollScene s(100000);
    s.view->SetNormalizedPosition({ 0, 0.5F });
    s.Frames(1);
    s.Drag({ 300, 150 }, { 300, 450 }, 10);
    s.Frames(5);
    s.pointer.Press({ 300, 300 }, PointerButton::Left);
    float held = s.Bottom();
    s.Frames(5);
    EXPECT_EQ(s.Bottom(), held);
    s.pointer.Release({ 300, 300 }, PointerButton::Left);

    s.view->SetInertia(false);
    s.Drag({ 300, 150 }, { 300, 450 }, 10);
    float released = s.Bottom();
    s.Frames(5);
    EXPECT_EQ(s.Bottom(), released);
}

// A notch moves a view with no sensitivity set by a step a reader sees, in either direction.
TEST(ScrollView, ANotchOfTheWheelMovesANewViewByAFewLines) {
    ScrollScene s;
    s.pointer.Wheel({ 300, 300 }, { 0, 1 });
    EXPECT_FLOAT_EQ(s.Top(), 500 + 180);
    s.pointer.Wheel({ 300, 300 }, { 0, -1 });
    EXPECT_FLOAT_EQ(s.Top(), 500);
}

TEST(ScrollView, WheelAndNormalizedPosition) {
    ScrollScene s;
    std::vector<Vec2> changes;
    s.view->OnValueChanged().AddListener([&](Vec2 p) { changes.push_back(p); });
    EXPECT_FLOAT_EQ(s.view->NormalizedPosition().y, 1); // the top of the content shows

    // Turning the wheel toward the reader moves the content up: further down the page.
    s.view->SetScrollSensitivity(20);
    s.pointer.Wheel({ 300, 300 }, { 0, 3 });
    EXPECT_FLOAT_EQ(s.Top(), 560);
    s.Frames(1);
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_FLOAT_EQ(changes[0].y, 0.9F);

    s.view->SetNormalizedPosition({ 0, 0.25F });
    EXPECT_FLOAT_EQ(s.Bottom(), 100 - 150);
    s.Frames(2);
    ASSERT_EQ(changes.size(), 2U); // once for the move, not every frame
    EXPECT_FLOAT_EQ(changes[1].y, 0.25F);
}

// A view at rest skips its frames; whatever it reads that changes wakes it up again.
TEST(ScrollView, AViewAtRestFollowsWhatChangesUnderIt) {
    // Settled at the top; then the content shrinks below the viewport's height, out of
    // sight under its bottom edge, and springs back to where its pivot (its bottom) puts it.
    ScrollScene s;
    s.Frames(10);
    EXPECT_NEAR(s.Top(), 500, 0.01F);
    s.content->Rect().SetSize({ 400, 200 });
    s.Frames(60);
    EXPECT_NEAR(s.Bottom(), 100, 0.01F);

    // Pulled sideways while the view scrolls vertically only, it stays; once the view
    // scrolls that way too, the content springs back into its bounds.
    ScrollScene side;
    side.content->Rect().SetAnchoredPosition(side.content->Rect().AnchoredPosition() + Vec2 { 50, 0 });
    side.Frames(10);
    EXPECT_NEAR(side.content->Rect().CanvasRect().x, 150, 0.01F);
    side.view->SetHorizontal(true);
    side.Frames(60);
    EXPECT_NEAR(side.content->Rect().CanvasRect().x, 100, 0.01F);
}
