#pragma once

#include "platform/scene/Json.h"

namespace engine {
class AssetLibrary;
class AudioPlayer;
class Scene;
} // namespace engine

// Adds the live state of labels, images, sliders, scroll views and carousels to the dump.
void RegisterDumpStates();

// The audio player as the dump shows it: clip, playing, position, loop, speed, elapsed and
// duration (seconds of the clip).
engine::Json DumpAudio(const engine::AudioPlayer& player, const engine::AssetLibrary& assets);
// What the scene's recitation player adds to it: the repeat count and the plays done, and the
// index of the Arabic word being recited (null while none is lit).
void DumpLearnerState(const engine::Scene& scene, engine::Json& audio);
