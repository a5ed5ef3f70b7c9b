#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace engine;

namespace {

struct Canvas {
    Scene scene;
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

    EXPECT_EQ(rect.Size(), (Vec2 { 1040, 150 }));
    EXPECT_EQ(rect.CanvasRect(), (Rect { 20, 1920 - 10 - 150, 1040, 150 }));
    // Local position is measured from the parent's pivot (the canvas centre).
    EXPECT_EQ(rect.LocalPosition(), (Vec3 { 0, 960 - 10, 0 }));

    rect.SetLocalPosition({ 0, 0, 0 });
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2 { 0, -960 }));
    rect.SetSize({ 500, 100 });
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

    EXPECT_EQ(icon.Rect().CanvasRect(), (Rect { 540 + 50 - 10, 960 - 10, 20, 20 }));
    EXPECT_EQ(icon.Rect().CanvasToLocal({ 540 + 50, 960 + 10 }), (Vec2 { 0, 20 }));

    float quarter = std::numbers::pi_v<float> / 2;
    panel.Rect().SetLocalRotation(Quat::AroundZ(quarter));
    icon.Rect().SetRotation(Quat::AroundZ(quarter * 1.5F));
    EXPECT_NEAR(icon.Rect().LocalRotation().AngleZ(), quarter / 2, 1e-5);
    EXPECT_NEAR(icon.Rect().Rotation().AngleZ(), quarter * 1.5F, 1e-5);
}
