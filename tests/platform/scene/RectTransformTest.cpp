/*
 * Checks how anchors, pivot, size delta, scale and rotation combine into sizes and canvas
 * rectangles, and that canvas geometry read earlier does not go stale. The first tests compare
 * worked numbers on a canvas of 1080 by 1920. The last one applies the same change to two equal
 * trees, one read beforehand and one not, and expects the same geometry from both.
 */
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <vector>

using namespace engine;

namespace {

// The canvas is stretched over the root with a size delta of zero, so it has the root's size and
// follows it when that changes.
struct Canvas {
    Scene scene;
    // Must stay below scene, since it is bound to a child of that scene's root.
    Node& canvas;
    Canvas() : canvas(scene.Root().AddChild("Canvas")) {
        scene.Root().Rect().SetSizeDelta({ 1080, 1920 });
        canvas.Rect().SetAnchorMin({ 0, 0 });
        canvas.Rect().SetAnchorMax({ 1, 1 });
        canvas.Rect().SetSizeDelta({ 0, 0 });
    }
};

} // namespace

TEST(RectTransform, StretchedSizeAndAnchoredPlacement) {
    Canvas c;
    Node& bar = c.canvas.AddChild("TopBar");
    RectTransform& rect = bar.Rect();
    rect.SetAnchorMin({ 0, 1 });
    rect.SetAnchorMax({ 1, 1 });
    rect.SetPivot({ 0.5F, 1 });
    rect.SetSizeDelta({ -40, 150 });
    rect.SetAnchoredPosition({ 0, -10 });

    // The anchors span the full width, so the width is 1080 - 40 = 1040; vertically they coincide,
    // so the size delta of 150 is the height itself.
    EXPECT_EQ(rect.Size(), (Vec2 { 1040, 150 }));
    // The pivot sits at half the width, so the left edge is 540 - 1040 / 2 = 20. The pivot is also
    // the top edge, 10 below the canvas top at 1920, and the lower edge lies 150 further down.
    EXPECT_EQ(rect.CanvasRect(), (Rect { 20, 1920 - 10 - 150, 1040, 150 }));
    // Local position is measured from the parent's pivot (the canvas centre).
    EXPECT_EQ(rect.LocalPosition(), (Vec3 { 0, 960 - 10, 0 }));

    rect.SetLocalPosition({ 0, 0, 0 });
    // The pivot now lies at the canvas centre, height 960, while the anchor is still at 1920: 960
    // - 1920 = -960.
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2 { 0, -960 }));
    rect.SetSize({ 500, 100 });
    // SetSize works back to the delta by taking away the span of the anchors: 500 - 1080 = -580
    // across and 100 - 0 = 100 upwards.
    EXPECT_EQ(rect.SizeDelta(), (Vec2 { -580, 100 }));
}

TEST(RectTransform, ScaleIsInheritedAndRotationsCompose) {
    Canvas c;
    Node& panel = c.canvas.AddChild("Panel");
    panel.Rect().SetSizeDelta({ 200, 100 });
    panel.Rect().SetLocalScale({ 0.5F, 0.5F, 1 });
    Node& icon = panel.AddChild("Icon");
    icon.Rect().SetSizeDelta({ 40, 40 });
    icon.Rect().SetAnchoredPosition({ 100, 0 });

    // The panel is centred at (540, 960) and halves what lies inside it: the offset of 100 becomes
    // 50 and the size of 40 becomes 20, so the left edge is 540 + 50 - 10 = 580.
    EXPECT_EQ(icon.Rect().CanvasRect(), (Rect { 540 + 50 - 10, 960 - 10, 20, 20 }));
    // The point lies 10 canvas units above the icon's pivot, which is 10 / 0.5 = 20 in the icon's
    // own units.
    EXPECT_EQ(icon.Rect().CanvasToLocal({ 540 + 50, 960 + 10 }), (Vec2 { 0, 20 }));

    float quarter = std::numbers::pi_v<float> / 2;
    panel.Rect().SetLocalRotation(Quat::AroundZ(quarter));
    // Sets the rotation as seen from the canvas, so the local part is what remains after the
    // panel's: 1.5 - 1 = 0.5 quarter turns.
    icon.Rect().SetRotation(Quat::AroundZ(quarter * 1.5F));
    EXPECT_NEAR(icon.Rect().LocalRotation().AngleZ(), quarter / 2, 1e-5);
    EXPECT_NEAR(icon.Rect().Rotation().AngleZ(), quarter * 1.5F, 1e-5);
}

namespace {

// A panel with an icon under a card, twice: the warm tree has its geometry read before the
// change, the cold one is read only after it, so any kept value the change should have
// dropped shows as a difference.
struct Nested : Canvas {
    Node& panel;
    Node& icon;
    // Owned here until a case attaches it to the icon. As a member of the derived struct it is
    // destroyed before the scene in the base.
    std::unique_ptr<Node> card;
    Nested() : panel(canvas.AddChild("Panel")), icon(panel.AddChild("Icon")), card(scene.CreateNode("Card")) {
        panel.Rect().SetSizeDelta({ 400, 300 });
        panel.Rect().SetAnchoredPosition({ 30, -20 });
        icon.Rect().SetAnchorMin({ 0, 0 });
        icon.Rect().SetAnchorMax({ 1, 0 });
        icon.Rect().SetSizeDelta({ -20, 60 });
        icon.Rect().SetAnchoredPosition({ 5, 40 });
        card->Rect().SetSizeDelta({ 80, 90 });
        card->AddChild("Badge").Rect().SetSizeDelta({ 10, 10 });
    }
};

} // namespace

TEST(RectTransform, KeptCanvasGeometryFollowsEveryChangeAboveIt) {
    struct Case {
        const char* change;
        std::function<void(Nested&)> apply;
    };
    const Case cases[] = {
        { "window size",
          [](Nested& t) {
              t.scene.Root().Rect().SetSizeDelta({ 720, 1280 });
          } },
        { "anchor min",
          [](Nested& t) {
              t.panel.Rect().SetAnchorMin({ 0, 0 });
          } },
        { "anchor max",
          [](Nested& t) {
              t.panel.Rect().SetAnchorMax({ 1, 1 });
          } },
        { "pivot",
          [](Nested& t) {
              t.panel.Rect().SetPivot({ 0, 1 });
          } },
        { "anchored position",
          [](Nested& t) {
              t.panel.Rect().SetAnchoredPosition({ -100, 7 });
          } },
        { "size delta",
          [](Nested& t) {
              t.panel.Rect().SetSizeDelta({ 10, 500 });
          } },
        { "size",
          [](Nested& t) {
              t.icon.Rect().SetSize({ 33, 44 });
          } },
        { "local position",
          [](Nested& t) {
              t.panel.Rect().SetLocalPosition({ 12, 13, 0 });
          } },
        { "scale",
          [](Nested& t) {
              t.canvas.Rect().SetLocalScale({ 0.5F, 2, 1 });
          } },
        { "card attached", [](Nested& t) { t.icon.AttachChild(std::move(t.card)); } },
    };
    // The card is not found under the icon until it is attached, so the result holds two
    // rectangles in most cases and four in the last.
    auto read = [](Nested& t) {
        std::vector<Rect> rects;
        for (const Node* node : { &t.panel, &t.icon, t.icon.Find("Card"), t.icon.Find("Card/Badge") }) {
            if (node)
                rects.push_back(node->Rect().CanvasRect());
        }
        return rects;
    };
    for (const Case& c : cases) {
        Nested warm;
        Nested cold;
        // Makes warm compute its geometry before the change. The card and its badge are outside
        // the panel's tree at this point, so they are read separately.
        std::vector<Rect> before = read(warm);
        (void)warm.card->Rect().CanvasRect();
        (void)warm.card->Find("Badge")->Rect().CanvasRect();
        c.apply(warm);
        c.apply(cold);
        // Guards the comparison below: a change that moved nothing would let stale values pass as
        // equal.
        EXPECT_NE(read(warm), before) << c.change;
        EXPECT_EQ(read(warm), read(cold)) << c.change;
        // Size and the conversion back from the canvas are compared as well, as they could go
        // stale separately from the rectangle.
        EXPECT_EQ(warm.icon.Rect().Size(), cold.icon.Rect().Size()) << c.change;
        EXPECT_EQ(warm.icon.Rect().CanvasToLocal({ 500, 900 }), cold.icon.Rect().CanvasToLocal({ 500, 900 }))
            << c.change;
    }
}
