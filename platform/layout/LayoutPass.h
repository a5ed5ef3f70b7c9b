#pragma once

#include <cstdint>

namespace engine {

class Node;
class Scene;

// What the frame loop's layout stage runs: every enabled vertical stack in the part of the
// tree that is active in the scene. Widths go top-down (a stack stretches its children
// before they measure their texts), then heights bottom-up (inner stacks know their
// heights before the stacks around them place them).
class LayoutPass {
public:
    static void Run(Scene& scene);
    static void Run(Node& top);
};

// The layout stage of every frame: the pass again only when something it reads changed
// (SceneChanges) since the last pass, or when that pass itself changed anything (it is
// then run until it finds everything in place). A pass over a settled tree writes every
// value it already has, so skipping it leaves the same rectangles.
class FrameLayoutPass {
public:
    void Run(Scene& scene);
    // How many passes ran and how many were skipped.
    long Runs() const { return _runs; }
    long Skips() const { return _skips; }

private:
    // The count of changes after a pass that changed nothing; 0 before any.
    std::uint64_t _settledAt { 0 };
    long _runs { 0 };
    long _skips { 0 };
};

} // namespace engine
