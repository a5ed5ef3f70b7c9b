/*
 * Lays out a tree in two recursive walks over the same nodes: widths before descending, heights
 * after returning. An inactive child ends the walk for its whole subtree, while a node without an
 * enabled stack is passed through to its children. The per-frame version compares the change count
 * with the last settled one before it walks at all.
 */
#include "platform/layout/LayoutPass.h"

#include "platform/layout/VerticalStack.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"

namespace engine {

namespace {

VerticalStack* EnabledStack(const Node& node) {
    auto* stack = node.GetComponent<VerticalStack>();
    return stack && stack->IsEnabled() ? stack : nullptr;
}

void Widths(Node& node) {
    if (auto* stack = EnabledStack(node))
        stack->ArrangeWidths();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (child.ActiveSelf())
            Widths(child);
    }
}

void Heights(Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (child.ActiveSelf())
            Heights(child);
    }
    if (auto* stack = EnabledStack(node))
        stack->ArrangeHeights();
}

} // namespace

void LayoutPass::Run(Scene& scene) { Run(scene.Root()); }

void LayoutPass::Run(Node& top) {
    // The walks test only each child's own flag, so inactive ancestors of the starting node must
    // be ruled out here.
    if (!top.ActiveInScene())
        return;
    Widths(top);
    Heights(top);
}

void FrameLayoutPass::Run(Scene& scene) {
    std::uint64_t before = SceneChanges::Count();
    if (before == _settledAt) {
        ++_skips;
        return;
    }
    LayoutPass::Run(scene);
    ++_runs;
    // If the count goes from 7 to 9 during a pass, 0 is stored and the next frame runs again; if
    // it then stays at 9, 9 is stored and later frames skip until it moves.
    _settledAt = SceneChanges::Count() == before ? before : 0;
}

} // namespace engine
