#pragma once

#include "platform/scene/Json.h"

namespace engine {
class AssetLibrary;
class AudioPlayer;
} // namespace engine

// Adds the live state of labels, images, sliders, scroll views and carousels to the dump.
void RegisterDumpStates();

// The audio player as the dump shows it: clip, playing, position, loop.
engine::Json DumpAudio(const engine::AudioPlayer& player, const engine::AssetLibrary& assets);
