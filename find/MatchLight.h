#pragma once

#include "platform/core/Math.h"

#include <cstddef>

namespace engine {
class Node;
class TextLabel;
} // namespace engine

// The light behind a match in a label: one rectangle per line the match crosses, children of
// `lights`, a node drawn before the label whose top-left corner is the label's (a vertical
// stack gives it no height). Rectangles left over from an earlier match are hidden.
void LightMatch(const engine::TextLabel& label, engine::Node& lights, std::size_t begin, std::size_t end,
                engine::Color color);
