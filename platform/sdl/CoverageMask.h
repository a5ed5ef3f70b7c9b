#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A decoded picture as a coverage mask: white texels whose alpha is how much the picture
// covers there, which is its own alpha, or for a picture without transparency how dark it is.
// A 32-bit picture (what SDL_image makes of most PNGs) becomes its texels in place, in the
// texture's format (ARGB8888, the software renderer's own), and is copied once into the
// texture; another is converted first. So the surface's pixels are spent: the caller only
// frees it. Null when SDL cannot make the texture (SDL_GetError says why).
SDL_Texture* CoverageMaskTexture(SDL_Renderer* renderer, SDL_Surface* decoded);

// The colour of a mask's texels, whose alpha is the coverage.
struct Ink {
    std::uint8_t r { 255 };
    std::uint8_t g { 255 };
    std::uint8_t b { 255 };
    bool operator==(const Ink&) const = default;
};

// As CoverageMaskTexture, with texels of `ink` in a streaming texture that InkMask can give
// another ink.
SDL_Texture* InkedMaskTexture(SDL_Renderer* renderer, SDL_Surface* decoded, Ink ink);

// A streaming texture of an ARGB8888 surface's pixels (blended text), for InkMask to ink
// again; null when SDL cannot make it (SDL_GetError says why).
SDL_Texture* InkableTexture(SDL_Renderer* renderer, SDL_Surface* argb);

// Whether textures for the renderer are better inked than tinted: the software renderer
// blends a texture of the right colour about twice as fast as it tints a white one.
bool InksTextures(SDL_Renderer* renderer);

// Gives every texel of a streaming ARGB8888 texture `ink`, keeping its alpha, unless `held`
// (the ink it has) is that already; `held` follows. False (with SDL_GetError) when the
// texture cannot be locked.
bool InkMask(SDL_Texture* texture, Ink& held, Ink ink);

} // namespace engine
