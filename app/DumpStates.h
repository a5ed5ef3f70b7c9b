#pragma once

#include "platform/scene/JsonFwd.h"

namespace engine {
class AssetLibrary;
class AudioPlayer;
class CanvasScaler;
class Scene;
} // namespace engine

// Adds the live state of labels, images, sliders, scroll views and carousels to the dump.
void RegisterDumpStates();

// The audio player as the dump shows it: clip, playing, position, loop, speed, elapsed and
// duration (seconds of the clip).
engine::Json DumpAudio(const engine::AudioPlayer& player, const engine::AssetLibrary& assets);

// Where the canvas lies on the screen: the window's size, the insets the system covers, the
// density (0 on the desktop), the canvas's area in window pixels, its size in reference units
// and its scale.
engine::Json DumpScreen(const engine::CanvasScaler& scaler, float pixelsPerDp);
// What the scene's recitation player adds to it: the repeat count and the plays done, and the
// index of the Arabic word being recited (null while none is lit).
void DumpLearnerState(const engine::Scene& scene, engine::Json& audio);
