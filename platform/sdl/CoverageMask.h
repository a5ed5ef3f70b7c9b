#pragma once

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

} // namespace engine
