#include "DrawFixture.h"

#include "platform/ui/Image.h"

#include <vector>

namespace {

using engine::Image;

class VideoPictureCache : public drawtest::DrawTest {};

TEST_F(VideoPictureCache, DecodesOnFirstDrawOnly) {
    auto& image = Place(scene.Root(), "A", { 0, 0, 100, 100 }).AddComponent<Image>();
    image.SetPicture(WhitePicture("a.png", 30, 20));
    auto& cache = screen->Drawer().Pictures();
    EXPECT_EQ(cache.DecodeCount(), 0U);
    Frame();
    Frame();
    EXPECT_EQ(cache.DecodeCount(), 1U);
    EXPECT_EQ(cache.BytesHeld(), 30U * 20U * 4U);
}

TEST_F(VideoPictureCache, EvictionKeepsWhatIsOffScreenWithinTheBudget) {
    // Pictures of 10 × 10 take 400 bytes; the budget holds two of them.
    auto& cache = screen->Drawer().Pictures();
    cache.SetBudget(800);
    std::vector<Image*> images;
    for (int i = 0; i < 5; ++i) {
        auto& node = Place(scene.Root(), "P", { 0, 0, 100, 100 });
        auto& image = node.AddComponent<Image>();
        image.SetPicture(WhitePicture("p" + std::to_string(i) + ".png", 10, 10));
        node.SetActive(false);
        images.push_back(&image);
    }
    // One picture on screen per frame, each in turn.
    for (Image* image : images) {
        image->Owner().SetActive(true);
        Frame();
        EXPECT_LE(cache.BytesHeld(), cache.Budget());
        image->Owner().SetActive(false);
    }
    EXPECT_EQ(cache.DecodeCount(), 5U);
    EXPECT_EQ(cache.TextureCount(), 2U);

    // The two most recent are still decoded; the first was evicted and decodes again.
    images[4]->Owner().SetActive(true);
    Frame();
    EXPECT_EQ(cache.DecodeCount(), 5U);
    images[0]->Owner().SetActive(true);
    Frame();
    EXPECT_EQ(cache.DecodeCount(), 6U);

    // What is on screen stays even when it alone exceeds the budget.
    cache.SetBudget(100);
    Frame();
    EXPECT_EQ(cache.TextureCount(), 2U);
    EXPECT_TRUE(Ink(50, Size - 50));
}

TEST_F(VideoPictureCache, ScreenshotIsAPngOfTheWindow) {
    Place(scene.Root(), "A", { 0, 0, 100, 100 }).AddComponent<Image>();
    // A screenshot's folder must exist: a missing one is an error, not made on the way.
    std::filesystem::create_directories(folder / "shots");
    screen->RequestScreenshot(folder / "shots" / "frame.png");
    screen->Layout(scene);
    screen->Draw(scene);
    engine::Picture shot(folder / "shots" / "frame.png");
    EXPECT_EQ(shot.Width(), Size);
    EXPECT_EQ(shot.Height(), Size);
    SDL_Surface* read = IMG_Load((folder / "shots" / "frame.png").c_str());
    ASSERT_NE(read, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * argb->pitch)[x] &
               0xFFFFFF;
    };
    EXPECT_EQ(pixel(50, Size - 50), 0xFFFFFFU);
    EXPECT_NE(pixel(200, 200), 0xFFFFFFU);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(read);
}

} // namespace
