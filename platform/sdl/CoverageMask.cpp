#include "platform/sdl/CoverageMask.h"

#include <SDL.h>

#include <cstddef>

namespace engine {

namespace {

constexpr Uint32 White { 0x00FFFFFF };

Uint32 Covered(Uint32 alpha) { return alpha << 24 | White; }

// How much an opaque colour covers: as much as it is dark.
Uint32 Darkness(Uint32 r, Uint32 g, Uint32 b) { return 255 - (r * 54 + g * 183 + b * 19) / 256; }

// Each 32-bit pixel becomes its texel in place, read through the surface's own masks.
void ToTexels(SDL_Surface* surface, bool hasAlpha) {
    const SDL_PixelFormat& f = *surface->format;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        if (hasAlpha) {
            for (int x = 0; x < surface->w; ++x)
                row[x] = Covered((row[x] & f.Amask) >> f.Ashift);
        } else {
            for (int x = 0; x < surface->w; ++x) {
                Uint32 p = row[x];
                row[x] = Covered(Darkness((p & f.Rmask) >> f.Rshift, (p & f.Gmask) >> f.Gshift,
                                          (p & f.Bmask) >> f.Bshift));
            }
        }
    }
}

} // namespace

SDL_Texture* CoverageMaskTexture(SDL_Renderer* renderer, SDL_Surface* decoded) {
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
    ToTexels(texels, hasAlpha);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texels->w, texels->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, texels->pixels, texels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (converted)
        SDL_FreeSurface(converted);
    return texture;
}

} // namespace engine
