/*
 * Walks the scene tree in drawing order and gathers the buttons and sliders that a tap could land
 * on, each with the part of its rectangle that the screen and the masks leave. Collect hands the
 * clip down by value, so a mask narrows its own subtree and not its siblings, and shares one
 * result list, so a node drawn later can strike out or flag controls found before it. Reaches then
 * settles a single point for a flagged control, through the pointer dispatcher's own raycast.
 */
#include "monkey/Controls.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Slider.h"

namespace monkey {

namespace {

bool HasEnabled(const engine::Node& node, auto matches) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const engine::Component& component = node.ComponentAt(i);
        if (component.IsEnabled() && matches(component))
            return true;
    }
    return false;
}

bool IsControl(const engine::Node& node) {
    return HasEnabled(node, [](const engine::Component& c) {
        if (const auto* button = dynamic_cast<const engine::Button*>(&c))
            return button->Interactable();
        if (const auto* slider = dynamic_cast<const engine::Slider*>(&c))
            return slider->Interactable();
        return false;
    });
}

bool IsMask(const engine::Node& node) {
    return HasEnabled(node, [](const engine::Component& c) { return dynamic_cast<const engine::Mask*>(&c); });
}

bool IsEmpty(const engine::Rect& r) { return r.width <= 0 || r.height <= 0; }

bool IsHitTarget(const engine::Node& node) {
    return HasEnabled(node, [](const engine::Component& c) {
        const auto* graphic = dynamic_cast<const engine::Graphic*>(&c);
        return graphic && graphic->RaycastTarget();
    });
}

// Edges that coincide count as covered, so of two equal rectangles the later one hides the
// earlier.
bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
           outer.Top() >= inner.Top();
}

// The climb starts at the parent: a node is not its own ancestor.
bool IsAncestorOf(const engine::Node& ancestor, const engine::Node& node) {
    for (const engine::Node* n = node.Parent(); n; n = n->Parent()) {
        if (n == &ancestor)
            return true;
    }
    return false;
}

// A mask clips everything below it; once the clip is empty nothing further down can be hit.
// A hit target drawn later over the whole visible part of a control takes its taps, unless
// the control is above it in the tree (the tap then travels up to the control); one drawn
// over a part of it may take some.
void Collect(engine::Node& node, engine::Rect clip, std::vector<Control>& out) {
    // Returning here drops the whole subtree, so a node that is reached has active ancestors only.
    if (!node.ActiveSelf())
        return;
    engine::Rect rect = node.Rect().CanvasRect();
    if (IsMask(node))
        clip = clip.Intersect(rect);
    if (IsEmpty(clip))
        return;
    engine::Rect visible = clip.Intersect(rect);
    // Has to run before the node itself is listed below; a button that is also a hit target would
    // otherwise cover its own rectangle and strike itself out.
    if (!IsEmpty(visible) && IsHitTarget(node)) {
        std::erase_if(out, [&](Control& c) {
            if (IsAncestorOf(*c.node, node))
                return false;
            if (Covers(visible, c.visible))
                return true;
            c.overlapped = c.overlapped || visible.Overlaps(c.visible);
            return false;
        });
    }
    // A thin control, say 100 by 5, is passed over, but its children are still walked, since they
    // may be larger than it is.
    if (IsControl(node) && visible.width >= MinVisibleSide && visible.height >= MinVisibleSide)
        out.push_back({ &node, visible });
    for (int i = 0; i < node.ChildCount(); ++i)
        Collect(node.Child(i), clip, out);
}

} // namespace

std::vector<Control> VisibleControls(engine::Scene& scene) {
    std::vector<Control> controls;
    engine::Node& root = scene.Root();
    Collect(root, root.Rect().CanvasRect(), controls);
    return controls;
}

bool Reaches(engine::Scene& scene, const engine::Node& control, engine::Vec2 canvasPoint) {
    engine::Node* hit = engine::PointerDispatcher::Raycast(scene, canvasPoint);
    // Presses and clicks are looked up apart, because the nearest node handling one need not be
    // the nearest handling the other.
    if (engine::FindHandlerNode<engine::PointerDownHandler>(hit) == &control)
        return true;
    return engine::FindHandlerNode<engine::PointerClickHandler>(hit) == &control;
}

} // namespace monkey
