#include "platform/layout/CanvasScaler.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::CanvasScaler;
using engine::Rect;
using engine::Vec2;

struct WindowCase {
    Vec2 window;
    float scale;
    Vec2 canvas;
};

TEST(CanvasScaler, FitsTheReferenceIntoAnyWindow) {
    const WindowCase cases[] {
        { { 540, 960 }, 0.5F, { 1080, 1920 } },
        // A tall phone matches the width and gets more canvas below.
        { { 1080, 2340 }, 1, { 1080, 2340 } },
        // A wide desktop window matches the height.
        { { 1920, 960 }, 0.5F, { 3840, 1920 } },
    };
    for (const auto& c : cases) {
        CanvasScaler scaler;
        scaler.SetWindowSize(c.window);
        EXPECT_FLOAT_EQ(scaler.Scale(), c.scale);
        EXPECT_EQ(scaler.CanvasSize(), c.canvas);
    }
}

TEST(CanvasScaler, FlipsTheAxisAndRoundTrips) {
    CanvasScaler scaler;
    scaler.SetWindowSize({ 720, 1500 });
    float s = 720.0F / 1080;
    EXPECT_EQ(scaler.CanvasToWindow(Vec2 { 0, 0 }), (Vec2 { 0, 1500 }));
    Vec2 upperRight = scaler.CanvasToWindow(Vec2 { 1080, scaler.CanvasSize().y });
    EXPECT_NEAR(upperRight.x, 720, 1e-3);
    EXPECT_NEAR(upperRight.y, 0, 1e-3);
    for (Vec2 p : { Vec2 { 0, 0 }, Vec2 { 12.5F, 700 }, Vec2 { 1079, 2000 } }) {
        Vec2 back = scaler.WindowToCanvas(scaler.CanvasToWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    Rect window = scaler.CanvasToWindow(Rect { 100, 200, 300, 400 });
    EXPECT_NEAR(window.x, 100 * s, 1e-3);
    EXPECT_NEAR(window.y, 1500 - 600 * s, 1e-3);
    EXPECT_NEAR(window.width, 300 * s, 1e-3);
    EXPECT_NEAR(window.height, 400 * s, 1e-3);
}

TEST(CanvasScaler, GivesTheRootTheCanvasSize) {
    engine::Scene scene;
    engine::Node& panel = scene.Root().AddChild("Panel");
    panel.Rect().SetAnchorMin({ 0, 0 });
    panel.Rect().SetAnchorMax({ 1, 0 });
    panel.Rect().SetPivot({ 0.5F, 0 });
    panel.Rect().SetSizeDelta({ 0, 300 });
    CanvasScaler scaler;
    scaler.SetWindowSize({ 1080, 2400 });
    scaler.ApplyTo(scene.Root());
    EXPECT_EQ(panel.Rect().CanvasRect(), (Rect { 0, 0, 1080, 300 }));
    EXPECT_EQ(scene.Root().Rect().CanvasRect(), (Rect { 0, 0, 1080, 2400 }));
}

} // namespace
