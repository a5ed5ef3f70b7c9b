#pragma once

namespace engine {
class Scene;
}

// Opens the sections' chapter on section `section` with the carousel standing on its page
// `index` (0 the first page), at once, as a menu entry and a swipe would have left it.
void OpenBookPage(engine::Scene& scene, int section, int index);
