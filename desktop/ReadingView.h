#pragma once

#include "platform/core/Math.h"

namespace engine {
class Scene;
class ScrollView;
class SnappingCarousel;
} // namespace engine

class Page;

namespace desktop {

// What the reader looks at: from the node drawn topmost at a point of the canvas up to the
// root, the nearest carousel of pages, the page it selects and the nearest scroll view that
// moves the content up and down. Any may be missing: the start screen has none, the menu only
// a scroll view. Found anew for every key, so it follows whatever screen is in front.
struct ReadingView {
    engine::SnappingCarousel* carousel { nullptr };
    // The carousel's selected page; while it moves, the page it is moving to.
    Page* page { nullptr };
    engine::ScrollView* scroll { nullptr };

    static ReadingView At(engine::Scene& scene, engine::Vec2 canvasPoint);
    // At the centre of the canvas: what the keys act on.
    static ReadingView Shown(engine::Scene& scene);
};

} // namespace desktop
