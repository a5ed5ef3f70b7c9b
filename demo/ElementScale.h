#pragma once

#include "platform/scene/Node.h"

#include <cmath>

namespace demo {

// Within this much of its target a scale counts as arrived.
constexpr float ScaleArrived { 1e-3F };

// The child `index` of the carousel's elements node, or nullptr outside its children.
inline engine::Node* ElementAt(engine::Node* elements, int index) {
    if (!elements || index < 0 || index >= elements->ChildCount())
        return nullptr;
    return &elements->Child(index);
}

// Moves the node's x and y scale the share `fraction` of the way to `target`; returns
// whether it has arrived.
inline bool ScaleTowards(engine::Node& node, float target, float fraction) {
    engine::Vec3 scale = node.Rect().LocalScale();
    if (std::abs(scale.x - target) < ScaleArrived && std::abs(scale.y - target) < ScaleArrived)
        return true;
    scale.x += (target - scale.x) * fraction;
    scale.y += (target - scale.y) * fraction;
    node.Rect().SetLocalScale(scale);
    return false;
}

} // namespace demo
