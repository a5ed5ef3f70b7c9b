#include "DrawFixture.h"

#include "platform/ui/Image.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Mask;

class DrawMask : public drawtest::DrawTest {
protected:
    Image& Solid(engine::Node& parent, const char* name, engine::Rect r) {
        auto& image = Place(parent, name, r).AddComponent<Image>();
        image.SetColor(Color::FromBytes(255, 255, 255));
        return image;
    }
    static constexpr int Row(int canvasY) { return Size - 1 - canvasY; }
};

TEST_F(DrawMask, ClipsDescendantsToTheMaskedRectangle) {
    // A viewport (100..200, 100..200) with a child half outside it, a child wholly outside
    // it, and a grandchild under a nested mask that sticks out of the outer one.
    engine::Node& viewport = Place(scene.Root(), "Viewport", { 100, 100, 100, 100 });
    viewport.AddComponent<Image>().SetColor(Color::FromBytes(0, 0, 40));
    viewport.AddComponent<Mask>();
    Solid(viewport, "Half", { 150, 120, 100, 20 });
    Solid(viewport, "Outside", { 300, 300, 50, 50 });
    engine::Node& inner = Place(viewport, "Inner", { 180, 160, 100, 30 });
    inner.AddComponent<Mask>();
    Solid(inner, "Deep", { 170, 150, 200, 50 });
    Frame();

    EXPECT_TRUE(Ink(160, Row(130)));
    EXPECT_TRUE(Ink(199, Row(130)));
    EXPECT_FALSE(Ink(201, Row(130)));
    EXPECT_FALSE(Ink(320, Row(320)));
    // The nested clip is the common part of both masks: (180..200, 160..190).
    EXPECT_TRUE(Ink(190, Row(170)));
    EXPECT_EQ(At(175, Row(170)), (drawtest::Rgb { 0, 0, 40 }));
    EXPECT_FALSE(Ink(210, Row(170)));
    EXPECT_EQ(screen->Drawer().LastFrame().culled, 1);
}

TEST_F(DrawMask, UnmaskableGraphicsIgnoreMasks) {
    engine::Node& viewport = Place(scene.Root(), "Viewport", { 100, 100, 100, 100 });
    viewport.AddComponent<Mask>();
    Solid(viewport, "Free", { 150, 120, 100, 20 }).SetMaskable(false);
    Frame();
    EXPECT_TRUE(Ink(230, Row(130)));
}

TEST_F(DrawMask, SkipsWhatIsOffScreen) {
    Solid(scene.Root(), "OnScreen", { 0, 0, 50, 50 });
    Solid(scene.Root(), "Right", { 450, 0, 50, 50 });
    Solid(scene.Root(), "Below", { 0, -80, 50, 50 });
    // A carousel page off to the right: its masked subtree is not walked.
    engine::Node& page = Place(scene.Root(), "Page", { 500, 0, 400, 400 });
    page.AddComponent<Mask>();
    for (int i = 0; i < 5; ++i)
        Solid(page, "Item", { 520, 20.0F * static_cast<float>(i), 50, 10 });
    Frame();
    const auto& stats = screen->Drawer().LastFrame();
    EXPECT_EQ(stats.drawn, 1);
    EXPECT_EQ(stats.culled, 2);
    EXPECT_EQ(stats.prunedSubtrees, 1);

    // Scrolled into view, the same page draws its items.
    page.Rect().SetAnchoredPosition({ 0, 0 });
    Frame();
    EXPECT_EQ(screen->Drawer().LastFrame().drawn, 6);
    EXPECT_TRUE(Ink(30, Row(85)));
}

TEST_F(DrawMask, InactiveNodesAreNotDrawn) {
    engine::Node& parent = Place(scene.Root(), "Parent", { 0, 0, 400, 400 });
    Solid(parent, "Child", { 10, 10, 50, 50 });
    parent.SetActive(false);
    Frame();
    EXPECT_FALSE(Ink(30, Row(30)));
    EXPECT_EQ(screen->Drawer().LastFrame().drawn, 0);
}

} // namespace
