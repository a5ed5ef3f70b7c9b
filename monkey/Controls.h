#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace monkey {

// A control a finger could reach now: a node with an enabled button or slider, active in the
// scene, and the part of its rectangle that lies on the screen and inside every mask above it.
// Controls that a later node covers whole are left out; where one covers a part (overlapped),
// Reaches tells whether a tap at a point goes to the control.
struct Control {
    engine::Node* node { nullptr };
    engine::Rect visible {};
    // Whether a node drawn later, outside the control's tree, lies over a part of it.
    bool overlapped { false };
};

// Sides shorter than this (canvas units) are too thin to aim at.
constexpr float MinVisibleSide { 8 };

// The controls in drawing order (parent before children, children in order).
std::vector<Control> VisibleControls(engine::Scene& scene);

// Whether a press at the canvas point goes to `control`: the topmost hit node under the
// point, or the first node above it that handles presses or clicks, is the control.
bool Reaches(engine::Scene& scene, const engine::Node& control, engine::Vec2 canvasPoint);

} // namespace monkey
