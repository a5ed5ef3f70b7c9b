#include "DrawFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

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

// The software renderer draws masks and text with their colour in their texels: a new colour
// must reach them, and alpha still fades them.
TEST_F(DrawImage, AMaskAndALabelTakeEachNewColour) {
    auto& mask = Place(scene.Root(), "Mask", { 100, 100, 100, 50 }).AddComponent<Image>();
    // White covers nothing in a mask; the picture is opaque white under an opaque black fill.
    auto picture = WhitePicture("ink.png", 20, 10);
    {
        SDL_Surface* black = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(black, nullptr, 0xFF000000);
        IMG_SavePNG(black, picture->File().c_str());
        SDL_FreeSurface(black);
    }
    mask.SetPicture(picture);
    mask.SetMask(true);
    auto& label = Place(scene.Root(), "Label", { 0, 300, 400, 100 }).AddComponent<engine::TextLabel>();
    label.SetFontSize(90);
    label.SetText("ШШШ");
    struct Step {
        Color color;
        Rgb seen;
    };
    const Step steps[] = {
        { Color::FromBytes(200, 40, 10), { 200, 40, 10 } },
        { Color::FromBytes(10, 180, 90), { 10, 180, 90 } },
        { Color::FromBytes(10, 180, 90, 128), { 5, 90, 45 } },
    };
    for (const Step& step : steps) {
        mask.SetColor(step.color);
        label.SetColor(step.color);
        Frame();
        Rgb inked = At(150, Row(125));
        EXPECT_NEAR(inked.r, step.seen.r, 2);
        EXPECT_NEAR(inked.g, step.seen.g, 2);
        EXPECT_NEAR(inked.b, step.seen.b, 2);
        // The brightest pixel of the text: the middle of a glyph, which covers fully.
        Rgb brightest {};
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < Size; ++x)
                if (Rgb c = At(x, y); c.r + c.g + c.b > brightest.r + brightest.g + brightest.b)
                    brightest = c;
        EXPECT_NEAR(brightest.r, step.seen.r, 2);
        EXPECT_NEAR(brightest.g, step.seen.g, 2);
        EXPECT_NEAR(brightest.b, step.seen.b, 2);
    }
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
