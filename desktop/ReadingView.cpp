/*
 * Finds what a key or wheel turn should act on by casting a ray at a canvas point and climbing
 * from the node hit to the root. The first match on the way up is kept for each part, so the
 * innermost view wins, and a part that no ancestor has stays null. Shown is the same search from
 * the middle of the root's rectangle.
 */
#include "desktop/ReadingView.h"

#include "book/Page.h"
#include "book/Section.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/SnappingCarousel.h"

namespace desktop {

namespace {

template <class T> T* EnabledOn(engine::Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* found = dynamic_cast<T*>(&node.ComponentAt(i));
        if (found && found->IsEnabled())
            return found;
    }
    return nullptr;
}

// Passes over a carousel even when it scrolls vertically, so that it is never taken for the plain
// scroll view.
engine::ScrollView* UpAndDown(engine::Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* view = dynamic_cast<engine::ScrollView*>(&node.ComponentAt(i));
        if (view && view->IsEnabled() && view->Vertical() && !dynamic_cast<engine::SnappingCarousel*>(view))
            return view;
    }
    return nullptr;
}

// Null when the carousel's node has no Section, or when the index lies outside its pages, as index
// 0 does with no pages.
Page* SelectedPage(engine::SnappingCarousel& carousel) {
    auto* section = carousel.GetComponent<Section>();
    if (!section)
        return nullptr;
    int index = carousel.SelectedIndex();
    const auto& pages = section->Pages();
    if (index < 0 || index >= static_cast<int>(pages.size()))
        return nullptr;
    return pages[static_cast<std::size_t>(index)].Get();
}

} // namespace

ReadingView ReadingView::At(engine::Scene& scene, engine::Vec2 canvasPoint) {
    ReadingView view;
    Page* pageHit = nullptr;
    for (engine::Node* node = engine::PointerDispatcher::Raycast(scene, canvasPoint); node;
         node = node->Parent()) {
        if (!view.scroll)
            view.scroll = UpAndDown(*node);
        if (!pageHit)
            pageHit = EnabledOn<Page>(*node);
        if (!view.carousel)
            view.carousel = EnabledOn<engine::SnappingCarousel>(*node);
    }
    // The selected page goes before the one under the point, which in the middle of a turn may be
    // the page leaving.
    Page* selected = view.carousel ? SelectedPage(*view.carousel) : nullptr;
    view.page = selected ? selected : pageHit;
    return view;
}

ReadingView ReadingView::Shown(engine::Scene& scene) {
    engine::Rect canvas = scene.Root().Rect().CanvasRect();
    return At(scene, { canvas.x + canvas.width / 2, canvas.y + canvas.height / 2 });
}

} // namespace desktop
