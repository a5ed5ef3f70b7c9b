#pragma once

namespace engine {
class Scene;
}

namespace settings {

// Lays out again, at the labels' text scale of the moment, every page active in the scene: its
// blocks take the height of their text (folded ones stay folded), its Arabic picture the size
// of its step, its scroll content the height of them all. Pages that are not shown do the same
// when they are next enabled, as every page does.
void LayOutForTextSize(engine::Scene& scene);

} // namespace settings
