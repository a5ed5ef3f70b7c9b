/*
 * Lays a rectangle behind each line of a label that a byte range crosses. LightMatch cuts the
 * range to every laid-out line, measures the text before and inside the cut, and takes a rectangle
 * from LightNode, which reuses a child of the lights node or adds one.
 */
#include "find/MatchLight.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Reference units the light reaches past the match on each side, so it reads as a marker.
constexpr float Margin { 6 };

engine::Node& LightNode(engine::Node& lights, int index) {
    // LightMatch counts up from 0, so a new child always lands at its own index. Children already
    // there must carry an Image.
    if (index < lights.ChildCount())
        return lights.Child(index);
    engine::Node& node = lights.AddChild("Light" + std::to_string(index));
    auto& image = node.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    engine::RectTransform& rect = node.Rect();
    // Anchors and pivot share the top left corner, so LightMatch's x runs right and its negative y
    // runs down.
    rect.SetAnchorMin({ 0, 1 });
    rect.SetAnchorMax({ 0, 1 });
    rect.SetPivot({ 0, 1 });
    return node;
}

} // namespace

void LightMatch(const engine::TextLabel& label, engine::Node& lights, std::size_t begin, std::size_t end,
                engine::Color color) {
    const engine::TextLayout& layout = label.Layout();
    std::string_view text(label.Text());
    int used = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const engine::TextLine& line = layout.lines[i];
        // A match of bytes 8-15 on a line of bytes 10-30 is cut to 10-15; a line it misses gives
        // from >= to.
        std::size_t from = std::max(begin, line.offset);
        std::size_t to = std::min(end, line.offset + line.length);
        if (from >= to)
            continue;
        float x = static_cast<float>(label.TextWidth(text.substr(line.offset, from - line.offset)));
        float width = static_cast<float>(label.TextWidth(text.substr(from, to - from)));
        engine::Node& light = LightNode(lights, used++);
        light.SetActive(true);
        light.GetComponent<engine::Image>()->SetColor(color);
        light.Rect().SetAnchoredPosition(
            { x - Margin, -static_cast<float>(i) * static_cast<float>(layout.lineSkip) });
        light.Rect().SetSizeDelta({ width + 2 * Margin, static_cast<float>(layout.lineSkip) });
    }
    for (int i = used; i < lights.ChildCount(); ++i)
        lights.Child(i).SetActive(false);
}
