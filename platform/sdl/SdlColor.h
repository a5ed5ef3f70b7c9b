/*
 * Converts float colour channels to SDL's bytes, clamping before rounding, so 0.5 gives 128.
 */
#pragma once

#include "platform/core/Math.h"

#include <SDL.h>

#include <cmath>

namespace engine {

inline Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0F)); }

inline SDL_Color ToSdlColor(Color c) { return { ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a) }; }

} // namespace engine
