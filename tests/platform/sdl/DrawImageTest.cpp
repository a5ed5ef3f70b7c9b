/*
 * Checks how a single image reaches the screen: tint and alpha, partial fill, rotation about the
 * pivot and preserved aspect. The tests place an image on the black canvas, draw a frame and probe
 * a few pixels inside and just outside the expected shape.
 */
#include "DrawFixture.h"

#include "platform/ui/Image.h"

#include <cmath>

namespace {

using drawtest::Rgb;
using engine::Color;
using engine::Image;

class DrawImage : public drawtest::DrawTest {
protected:
    // The window row of canvas row `canvasY` (y up from the bottom).
    static constexpr int Row(int canvasY) { return Size - 1 - canvasY; }
};

TEST_F(DrawImage, TintsThePictureWithColourAndAlpha) {
    auto& image = Place(scene.Root(), "Picture", { 100, 100, 100, 50 }).AddComponent<Image>();
    image.SetPicture(WhitePicture("white.png", 20, 10));
    // White times this tint leaves green alone, and alpha 128 over black gives 255 × 128 / 255 =
    // 128; the check allows 2 for rounding.
    image.SetColor(Color::FromBytes(0, 255, 0, 128));
    auto& plain = Place(scene.Root(), "Plain", { 250, 100, 50, 50 }).AddComponent<Image>();
    plain.SetColor(Color::FromBytes(200, 40, 10));
    Frame();

    Rgb half = At(150, Row(125));
    EXPECT_EQ(half.r, 0);
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_EQ(At(275, Row(125)), (Rgb { 200, 40, 10 }));
    EXPECT_EQ(At(150, Row(160)), Rgb {});
    EXPECT_EQ(At(99, Row(125)), Rgb {});
}

TEST_F(DrawImage, FillAmountDrawsTheLeftShare) {
    auto& image = Place(scene.Root(), "Line", { 0, 100, 400, 20 }).AddComponent<Image>();
    image.SetPicture(WhitePicture("line.png", 40, 4));
    for (float fill : { 0.0F, 0.25F, 0.5F, 1.0F }) {
        image.SetFillAmount(fill);
        Frame();
        int drawn = 0;
        for (int x = 0; x < Size; ++x)
            drawn += Ink(x, Row(110)) ? 1 : 0;
        // A fill of 0.25 should ink 100 of the 400 columns. The extra look at column 0 shows that
        // the share starts at the left.
        EXPECT_NEAR(drawn, fill * Size, 1) << "fill " << fill;
        if (fill > 0) {
            EXPECT_TRUE(Ink(0, Row(110)));
        }
    }
}

TEST_F(DrawImage, TurnsAboutItsPivot) {
    // A bar 100 × 20 pointing right from its pivot at (200, 200), turned a quarter
    // counter-clockwise: it now points up.
    auto& bar = Place(scene.Root(), "Bar", { 200, 190, 100, 20 });
    bar.Rect().SetPivot({ 0, 0.5F });
    // Moving the pivot to the middle of the left edge changes what the position means, so it is
    // set again: y is 190 plus half the height of 20.
    bar.Rect().SetAnchoredPosition({ 200, 200 });
    bar.Rect().SetLocalRotation(engine::Quat::AroundZ(static_cast<float>(std::acos(-1.0) / 2)));
    bar.AddComponent<Image>().SetPicture(WhitePicture("bar.png", 10, 2));
    Frame();
    // The turned bar spans x 190 to 210 and y 200 to 300. The two empty probes lie where an
    // unturned bar and one turned clockwise would be.
    EXPECT_TRUE(Ink(200, Row(280)));
    EXPECT_FALSE(Ink(250, Row(200)));
    EXPECT_FALSE(Ink(200, Row(120)));
}

TEST_F(DrawImage, PreservedAspectFitsAndCentres) {
    auto& image = Place(scene.Root(), "Square", { 0, 0, 400, 100 }).AddComponent<Image>();
    image.SetPicture(WhitePicture("square.png", 8, 8));
    // A square picture in a 400 × 100 rectangle shrinks to 100 × 100, centred from x 150 to 250.
    image.SetPreserveAspect(true);
    Frame();
    EXPECT_TRUE(Ink(200, Row(50)));
    EXPECT_TRUE(Ink(151, Row(50)));
    EXPECT_FALSE(Ink(140, Row(50)));
    EXPECT_FALSE(Ink(260, Row(50)));
}

} // namespace
