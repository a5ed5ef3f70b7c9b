#include "DrawFixture.h"

#include "platform/sdl/CoverageMask.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A row of pixels in one of the layouts SDL_image decodes a PNG to, and the coverage each
// pixel of it must give: its alpha, or how dark it is when the picture has no transparency.
struct MaskCase {
    const char* name;
    Uint32 format;
    std::vector<std::uint8_t> bytes; // the row as laid out in memory
    std::vector<int> coverage;
};

// The coverage each texel of the mask gives, read back by drawing the mask in white on the
// fixture's black: the grey there is the alpha.
std::vector<int> DrawnCoverage(SDL_Renderer* renderer, SDL_Texture* texture, int width) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect dst { 0, 0, width, 1 };
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    std::vector<int> out;
    engine::SurfacePtr read = engine::ReadPixels(renderer);
    for (int x = 0; x < width; ++x) {
        Uint32 argb = reinterpret_cast<const Uint32*>(read->pixels)[x];
        out.push_back(static_cast<int>((argb >> 16) & 0xFF));
    }
    return out;
}

class CoverageMask : public drawtest::DrawTest {};

TEST_F(CoverageMask, EveryDecodedLayoutCoversByItsAlphaOrItsDarkness) {
    const std::vector<MaskCase> cases = {
        // SDL_image's RGBA PNGs, and the translucent palette PNGs it expands to them.
        { "RGBA32",
          SDL_PIXELFORMAT_RGBA32,
          { 10, 20, 30, 0, 200, 100, 50, 128, 0, 0, 0, 255 },
          { 0, 128, 255 } },
        { "ARGB8888",
          SDL_PIXELFORMAT_ARGB8888,
          { 30, 20, 10, 64, 0, 0, 0, 0, 255, 255, 255, 255 },
          { 64, 0, 255 } },
        // Opaque pictures: black covers fully, white not at all.
        { "RGB24", SDL_PIXELFORMAT_RGB24, { 0, 0, 0, 255, 255, 255, 128, 128, 128 }, { 255, 0, 127 } },
        { "RGB888", SDL_PIXELFORMAT_RGB888, { 0, 0, 0, 0, 255, 255, 255, 0 }, { 255, 0 } },
    };
    SDL_Renderer* renderer = screen->Video().Renderer();
    for (const MaskCase& c : cases) {
        int bytesPerPixel = SDL_BYTESPERPIXEL(c.format);
        int width = static_cast<int>(c.bytes.size()) / bytesPerPixel;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 1, bytesPerPixel * 8, c.format);
        ASSERT_NE(surface, nullptr) << c.name;
        std::memcpy(surface->pixels, c.bytes.data(), c.bytes.size());
        SDL_Texture* texture = engine::CoverageMaskTexture(renderer, surface);
        SDL_FreeSurface(surface);
        ASSERT_NE(texture, nullptr) << c.name << ": " << SDL_GetError();
        std::vector<int> drawn = DrawnCoverage(renderer, texture, width);
        SDL_DestroyTexture(texture);
        ASSERT_EQ(drawn.size(), c.coverage.size()) << c.name;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i], c.coverage[i], 1) << c.name << ", pixel " << i;
    }
}

TEST_F(CoverageMask, APaletteCoversByItsEntriesAlphaAndItsColourKeyNotAtAll) {
    // SDL_image keeps a palette PNG whose transparency is one clear entry as a palette with
    // that entry as the colour key.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(surface, nullptr);
    SDL_Color colors[] = { { 0, 0, 0, 255 }, { 255, 255, 255, 255 }, { 50, 60, 70, 255 }, { 9, 9, 9, 100 } };
    SDL_SetPaletteColors(surface->format->palette, colors, 0, 4);
    SDL_SetColorKey(surface, SDL_TRUE, 1);
    const std::uint8_t indices[] = { 0, 1, 2, 3 };
    std::memcpy(surface->pixels, indices, sizeof indices);
    SDL_Renderer* renderer = screen->Video().Renderer();
    SDL_Texture* texture = engine::CoverageMaskTexture(renderer, surface);
    SDL_FreeSurface(surface);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    std::vector<int> drawn = DrawnCoverage(renderer, texture, 4);
    SDL_DestroyTexture(texture);
    const std::vector<int> coverage { 255, 0, 255, 100 };
    ASSERT_EQ(drawn.size(), coverage.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i], coverage[i], 1) << "pixel " << i;
}

} // namespace
