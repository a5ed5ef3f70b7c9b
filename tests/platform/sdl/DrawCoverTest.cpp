/*
 * Checks when the drawer may skip what lies under a front layer that fills the screen. One
 * table-driven test builds a layer per case with a red square, the front and a blue square, in
 * that order. It then compares the drawer's answer, its counts and the pixels read back with what
 * the case expects.
 */
#include "DrawFixture.h"

#include "platform/ui/Image.h"

#include <functional>

namespace {

using engine::Color;
using engine::Image;
using engine::Mask;

class DrawCover : public drawtest::DrawTest {
protected:
    Image& Solid(engine::Node& parent, const char* name, engine::Rect r, Color color) {
        auto& image = Place(parent, name, r).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // Prepares and draws one frame on black, as the screen does, and reads it back.
    bool PreparedFrame() {
        screen->Layout(scene);
        screen->Video().Clear({ 0, 0, 0, 1 });
        screen->Drawer().Prepare(scene.Root(), screen->Scaler());
        // Asked between preparing and drawing, since the answer belongs to the prepared frame. The
        // pixels are likewise read before the frame is ended.
        bool covers = screen->Drawer().CoversScreen();
        screen->Drawer().DrawPrepared();
        pixels = engine::ReadPixels(screen->Video().Renderer());
        screen->Drawer().EndFrame();
        return covers;
    }
    // Canvas rows count up from the bottom and window rows down from the top: canvas row 310 is
    // window row 400 - 1 - 310 = 89.
    static constexpr int Row(int canvasY) { return Size - 1 - canvasY; }
};

// Under every front layer lies a red square; a small blue square is drawn after the front.
// Only a plain, opaque, unclipped fill of every pixel hides what lies under it.
TEST_F(DrawCover, AnOpaqueFillOfTheWholeScreenHidesWhatLiesUnderIt) {
    const Color Red = Color::FromBytes(255, 0, 0);
    const Color Paper = Color::FromBytes(240, 230, 200);
    struct Case {
        const char* name;
        std::function<void(engine::Node& root)> front;
        bool covers;
    };
    const Case cases[] = {
        { "opaque fill",
          [&](engine::Node& root) {
              Solid(root, "Front", { 0, 0, Size, Size }, Paper);
          },
          true },
        { "larger than the screen",
          [&](engine::Node& root) {
              // Reaches from -50 to 450 on both axes, so overhanging the 0 to 400 screen still
              // counts as covering it.
              Solid(root, "Front", { -50, -50, Size + 100, Size + 100 }, Paper);
          },
          true },
        { "translucent",
          [&](engine::Node& root) {
              // Nearly the same paper colour (0.94 × 255 is about 240), but at half alpha.
              Solid(root, "Front", { 0, 0, Size, Size }, { 0.94F, 0.9F, 0.78F, 0.5F });
          },
          false },
        { "a pixel short",
          [&](engine::Node& root) {
              // Starts at canvas y 1 with height 399, which leaves the bottom row open.
              Solid(root, "Front", { 0, 1, Size, Size - 1 }, Paper);
          },
          false },
        { "partly filled",
          [&](engine::Node& root) {
              Solid(root, "Front", { 0, 0, Size, Size }, Paper).SetFillAmount(0.5F);
          },
          false },
        { "clipped by a mask",
          [&](engine::Node& root) {
              // The front is full size, but the viewport is 200 high and clips away its upper
              // half.
              engine::Node& viewport = Place(root, "Viewport", { 0, 0, Size, Size * 0.5F });
              viewport.AddComponent<Mask>();
              Solid(viewport, "Front", { 0, 0, Size, Size }, Paper);
          },
          false },
        { "a picture",
          [&](engine::Node& root) {
              // The rectangle and colour are those of the first case; having a picture is enough
              // to rule it out.
              Solid(root, "Front", { 0, 0, Size, Size }, Paper).SetPicture(WhitePicture("front.png", 8, 8));
          },
          false },
    };
    engine::Node* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case draws in a layer of its own, the layers before it switched off.
        if (previous)
            previous->SetActive(false);
        // The layer node has no image of its own, so it adds nothing to the counts below.
        engine::Node& layer = Place(scene.Root(), c.name, { 0, 0, Size, Size });
        previous = &layer;
        Solid(layer, "Under", { 100, 100, 50, 50 }, Red);
        c.front(layer);
        Solid(layer, "After", { 300, 300, 20, 20 }, Color::FromBytes(0, 0, 255));

        EXPECT_EQ(PreparedFrame(), c.covers);
        const auto& stats = screen->Drawer().LastFrame();
        EXPECT_EQ(stats.covered, c.covers ? 1 : 0);
        // Three squares are in play. When the front covers, Under is counted as covered and Front
        // and After are drawn; otherwise all three are drawn.
        EXPECT_EQ(stats.drawn, c.covers ? 2 : 3);
        EXPECT_EQ(At(310, Row(310)), (drawtest::Rgb { 0, 0, 255 }));
        if (c.covers)
            EXPECT_EQ(At(120, Row(120)), (drawtest::Rgb { 240, 230, 200 }));
        else
            EXPECT_GT(At(120, Row(120)).r, 0) << "the red square shows";
    }
}

} // namespace
