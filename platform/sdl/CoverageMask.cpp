/*
 * Turns a decoded picture into an ARGB8888 texture whose alpha says how much each pixel covers and
 * whose colour is one ink throughout. Coverage comes from the picture's transparency when it has
 * any, otherwise from its darkness. Streaming textures can later take another ink in place through
 * InkMask, which rewrites the colour bits and keeps the alpha. Creation returns null on failure,
 * and the caller owns the texture it gets.
 */
#include "platform/sdl/CoverageMask.h"

#include <SDL.h>

#include <cstddef>

namespace engine {

namespace {

// The top byte stays zero so that an alpha can be OR-ed in: r 0x12, g 0x34, b 0x56 give
// 0x00123456.
Uint32 Rgb(Ink ink) { return Uint32 { ink.r } << 16 | Uint32 { ink.g } << 8 | ink.b; }

// How much an opaque colour covers: as much as it is dark.
Uint32 Darkness(Uint32 r, Uint32 g, Uint32 b) { return 255 - (r * 54 + g * 183 + b * 19) / 256; }

// Each 32-bit pixel becomes its texel in place, read through the surface's own masks.
void ToTexels(SDL_Surface* surface, bool hasAlpha, Ink ink) {
    const SDL_PixelFormat& f = *surface->format;
    const Uint32 rgb = Rgb(ink);
    auto covered = [rgb](Uint32 alpha) { return alpha << 24 | rgb; };
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        if (hasAlpha) {
            for (int x = 0; x < surface->w; ++x)
                row[x] = covered((row[x] & f.Amask) >> f.Ashift);
        } else {
            for (int x = 0; x < surface->w; ++x) {
                Uint32 p = row[x];
                // The weights add up to 256, so white gives 0, black 255 and pure red 255 - 53 =
                // 202.
                row[x] = covered(Darkness((p & f.Rmask) >> f.Rshift, (p & f.Gmask) >> f.Gshift,
                                          (p & f.Bmask) >> f.Bshift));
            }
        }
    }
}

// An ARGB8888 texture of the surface's 32-bit pixels, taken as ARGB8888.
SDL_Texture* TextureOf(SDL_Renderer* renderer, SDL_Surface* surface, int access) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, surface->w, surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

// A 32-bit surface that needs no lock is overwritten, so `decoded` must not be read as a picture
// or masked again afterwards. `hasAlpha` is taken before the conversion, because ARGB8888 has an
// alpha mask even when the source was opaque, and all of it would then count as covered.
SDL_Texture* MaskTexture(SDL_Renderer* renderer, SDL_Surface* decoded, Ink ink, int access) {
    // A palette's alpha (or its colour key) and a surface's alpha mask both count as transparency.
    bool hasAlpha = decoded->format->Amask != 0 || decoded->format->palette != nullptr;
    SDL_Surface* texels = decoded;
    SDL_Surface* converted = nullptr;
    if (decoded->format->BytesPerPixel != 4 || SDL_MUSTLOCK(decoded)) {
        converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted)
            return nullptr;
        texels = converted;
    }
    ToTexels(texels, hasAlpha, ink);
    SDL_Texture* texture = TextureOf(renderer, texels, access);
    if (converted)
        SDL_FreeSurface(converted);
    return texture;
}

} // namespace

SDL_Texture* CoverageMaskTexture(SDL_Renderer* renderer, SDL_Surface* decoded) {
    return MaskTexture(renderer, decoded, Ink {}, SDL_TEXTUREACCESS_STATIC);
}

SDL_Texture* InkedMaskTexture(SDL_Renderer* renderer, SDL_Surface* decoded, Ink ink) {
    return MaskTexture(renderer, decoded, ink, SDL_TEXTUREACCESS_STREAMING);
}

// A null renderer or a failed query counts as no.
bool InksTextures(SDL_Renderer* renderer) {
    SDL_RendererInfo info {};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* InkableTexture(SDL_Renderer* renderer, SDL_Surface* argb) {
    return TextureOf(renderer, argb, SDL_TEXTUREACCESS_STREAMING);
}

// `held` changes only after the pixels are written, so a failed call leaves it naming the old ink
// and the next call tries again. A texture without streaming access cannot be locked and gives
// false.
bool InkMask(SDL_Texture* texture, Ink& held, Ink ink) {
    if (held == ink)
        return true;
    void* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return false;
    const Uint32 rgb = Rgb(ink);
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x)
            row[x] = (row[x] & 0xFF000000U) | rgb;
    }
    SDL_UnlockTexture(texture);
    held = ink;
    return true;
}

} // namespace engine
