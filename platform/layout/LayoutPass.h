#pragma once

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

} // namespace engine
