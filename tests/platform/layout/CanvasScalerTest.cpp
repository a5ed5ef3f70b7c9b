#include "platform/layout/CanvasScaler.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::CanvasScaler;
using engine::Insets;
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

TEST(CanvasScaler, KeepsTheCanvasInsideTheInsets) {
    CanvasScaler scaler;
    scaler.SetWindowSize({ 1080, 2400 });
    // A status bar of 24 dp and a navigation bar of 48 dp at 2.75 pixels per dp.
    scaler.SetInsets({ 0, 66, 0, 132 });
    EXPECT_EQ(scaler.CanvasArea(), (Rect { 0, 66, 1080, 2202 }));
    EXPECT_FLOAT_EQ(scaler.Scale(), 1);
    EXPECT_EQ(scaler.CanvasSize(), (Vec2 { 1080, 2202 }));
    // The canvas's top-left corner is the first pixel below the status bar.
    EXPECT_EQ(scaler.CanvasToWindow(Vec2 { 0, 2202 }), (Vec2 { 0, 66 }));
    EXPECT_EQ(scaler.WindowToCanvas({ 540, 66 + 100 }), (Vec2 { 540, 2102 }));

    // A cutout on the left of a phone held sideways: the area is narrower, not shifted only.
    scaler.SetWindowSize({ 2400, 1080 });
    scaler.SetInsets({ 120, 0, 0, 66 });
    Rect area = scaler.CanvasArea();
    EXPECT_EQ(area, (Rect { 120, 0, 2280, 1014 }));
    for (Vec2 p : { Vec2 { 0, 0 }, Vec2 { 333, 444 }, scaler.CanvasSize() }) {
        Vec2 back = scaler.WindowToCanvas(scaler.CanvasToWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-2);
        EXPECT_NEAR(back.y, p.y, 1e-2);
    }
    // Insets wider than the window (while it is being resized) leave an empty area.
    scaler.SetInsets({ 2000, 0, 2000, 0 });
    EXPECT_EQ(scaler.CanvasArea().width, 0);
    EXPECT_FLOAT_EQ(scaler.Scale(), 1);
}

TEST(CanvasScaler, CentresACappedCanvasInAWideWindow) {
    CanvasScaler scaler;
    scaler.SetWidestCanvas(1920);
    scaler.SetWindowSize({ 2560, 1600 });
    scaler.SetInsets({ 0, 0, 0, 100 });
    float scale = 1500.0F / 1920;
    EXPECT_FLOAT_EQ(scaler.Scale(), scale);
    EXPECT_FLOAT_EQ(scaler.CanvasSize().x, 1920);
    Rect area = scaler.CanvasArea();
    EXPECT_NEAR(area.width, 1920 * scale, 1e-3);
    EXPECT_NEAR(area.x, (2560 - 1920 * scale) / 2, 1e-3);
    // A window narrower than the cap is untouched.
    scaler.SetWindowSize({ 1080, 1920 });
    scaler.SetInsets({});
    EXPECT_EQ(scaler.CanvasArea(), (Rect { 0, 0, 1080, 1920 }));
}

// A phone or tablet as Android describes it: its window in dp (the whole screen, as an app
// drawn edge to edge gets it), its density, and its bars in dp.
struct Device {
    const char* name;
    Vec2 dp;
    float density;
    Insets barsDp;
    // The canvas's width in reference units once touch targets are kept at 48 dp.
    float canvasWidth;
};

TEST(CanvasScaler, TouchTargetsStayAt48DpOnPhonesAndTabletsInBothOrientations) {
    const Insets portraitBars { 0, 24, 0, 48 };
    const Insets phoneSideways { 0, 24, 48, 0 };
    const Insets tabletSideways { 0, 24, 0, 48 };
    const Device devices[] {
        // 1080 reference units across 360 dp would make 126 units 42 dp: the canvas narrows.
        { "360 dp phone", { 360, 800 }, 3, portraitBars, 945 },
        { "393 dp phone", { 393, 873 }, 2.75F, portraitBars, 1031.6F },
        // 412 dp is the width the reference was drawn for: the fit alone gives 48 dp.
        { "412 dp phone", { 412, 915 }, 2.625F, portraitBars, 1080 },
        { "360 dp phone sideways", { 800, 360 }, 3, phoneSideways, 1974 },
        { "7-inch tablet", { 600, 960 }, 2, portraitBars, 1297.3F },
        { "7-inch tablet sideways", { 960, 600 }, 2, tabletSideways, 2520 },
        { "10-inch tablet", { 800, 1280 }, 2, portraitBars, 1271.5F },
        // 728 dp of height under the bars would make 126 units 47.8 dp.
        { "10-inch tablet sideways", { 1280, 800 }, 2, tabletSideways, 3360 },
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        CanvasScaler scaler;
        scaler.SetWindowSize(d.dp * d.density);
        scaler.SetInsets({ d.barsDp.left * d.density, d.barsDp.top * d.density, d.barsDp.right * d.density,
                           d.barsDp.bottom * d.density });
        scaler.KeepTouchTargets(d.density);
        float targetDp = CanvasScaler::TouchTargetUnits * scaler.Scale() / d.density;
        EXPECT_GE(targetDp, 48 - 1e-3);
        EXPECT_NEAR(scaler.CanvasSize().x, d.canvasWidth, 0.1);
    }
}

} // namespace
