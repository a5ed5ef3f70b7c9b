#pragma once

#include <array>

namespace engine {
class Scene;
}

// The reader's text size: one of five steps, the same for every reading text of the app (the
// transcription, the translations, the questions page, the Arabic picture and its sound
// buttons). The step is the app's, one per scene; setting it lays out again at once what is
// shown; the step is kept under the preferences key "TextSize" (its percentage) by
// KeepTextSize, which the scene's TextSizeControl calls at the next frame, pause and quit, so
// that the frame of the change is not also the one that waits for the disk.
namespace settings {

inline constexpr std::array<int, 5> TextSizePercents { 85, 100, 120, 140, 170 };
// The step of 100 %: every start before the reader chooses another.
inline constexpr int DefaultTextSizeStep { 1 };
inline constexpr const char* TextSizeKey { "TextSize" };

// 0 to TextSizePercents.size() - 1.
int TextSizeStep(const engine::Scene& scene);
// A step outside the steps is clamped to the nearest one.
void SetTextSizeStep(engine::Scene& scene, int step);
// One step up (+1) or down (-1), clamped at the ends.
void StepTextSize(engine::Scene& scene, int delta);
void ResetTextSize(engine::Scene& scene);
// The step as a factor, 1.2 for 120 %.
double TextScale(const engine::Scene& scene);

// Whether the step changed since it was last written or restored.
bool TextSizeUnwritten(const engine::Scene& scene);
// Writes the step when it is unwritten; else nothing.
void KeepTextSize(engine::Scene& scene);

// The step the preferences keep, or the default (with one log line naming the key) when the
// stored value is none of the steps; a store without the key gives the default quietly.
// Applying it writes nothing back.
void RestoreTextSize(engine::Scene& scene);

} // namespace settings
