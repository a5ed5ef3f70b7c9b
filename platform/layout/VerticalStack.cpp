/*
 * Lays out a node's active children as a column in two steps. ArrangeWidths has to run first,
 * because a child's preferred height is measured at its current width; ArrangeHeights then sets
 * the heights and walks a running offset down from the top edge. Each call works from the children
 * as they stand, so repeating it on a settled tree gives the same places.
 */
#include "platform/layout/VerticalStack.h"

#include "platform/layout/LayoutElement.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"

namespace engine {

namespace {

// The first component of the node that knows its content's height, when it is enabled:
// a disabled text label leaves the child's height as it was.
const LayoutElement* EnabledLayoutElement(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        // The first layout element decides alone: when it is disabled, a later enabled one is not
        // consulted.
        if (const auto* element = dynamic_cast<const LayoutElement*>(&component))
            return component.IsEnabled() ? element : nullptr;
    }
    return nullptr;
}

} // namespace

// Goes through SceneChanges because FrameLayoutPass skips its pass while no change is counted
// there.
void VerticalStack::SetPadding(Padding padding) {
    SceneChanges::Write(_paddingLeft, padding.left);
    SceneChanges::Write(_paddingRight, padding.right);
    SceneChanges::Write(_paddingTop, padding.top);
    SceneChanges::Write(_paddingBottom, padding.bottom);
}

void VerticalStack::ArrangeWidths() {
    if (!_controlChildWidth)
        return;
    Node& node = Owner();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.ActiveSelf())
            continue;
        RectTransform& rect = child.Rect();
        float height = rect.Size().y;
        float pivotX = rect.Pivot().x;
        rect.SetAnchorMin({ 0, rect.AnchorMin().y });
        rect.SetAnchorMax({ 1, rect.AnchorMax().y });
        // With paddings 20 and 40 in a stack 400 wide, the child becomes 340 wide; at pivot 0.5
        // its position is 20 * 0.5 - 40 * 0.5 = -10, which puts its left edge at 20.
        rect.SetSizeDelta({ -(_paddingLeft + _paddingRight), rect.SizeDelta().y });
        rect.SetSize({ rect.Size().x, height });
        // The pivot's place in the stretched area that puts the left edge at the padding.
        rect.SetAnchoredPosition(
            { _paddingLeft * (1 - pivotX) - _paddingRight * pivotX, rect.AnchoredPosition().y });
    }
}

void VerticalStack::ArrangeHeights() {
    Node& node = Owner();
    float top = _paddingTop;
    bool first = true;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.ActiveSelf())
            continue;
        RectTransform& rect = child.Rect();
        // Read before the anchors move, since a different vertical anchor span would change what
        // Size() reports.
        float height = rect.Size().y;
        if (_fitLabelHeights) {
            if (const LayoutElement* element = EnabledLayoutElement(child))
                height = element->PreferredHeight();
        }
        // The gap goes before each active child but the first, so hidden children leave no double
        // gap and none trails the last.
        if (!first)
            top += _spacing;
        first = false;
        // Anchored to the stack's top edge; the height is kept whatever the anchors were.
        rect.SetAnchorMin({ rect.AnchorMin().x, 1 });
        rect.SetAnchorMax({ rect.AnchorMax().x, 1 });
        rect.SetSize({ rect.Size().x, height });
        // Positions are y up, so going down is negative: with top 10, height 40 and pivot 0.5 this
        // gives -30, and the child's upper edge lies at -10.
        rect.SetAnchoredPosition({ rect.AnchoredPosition().x, -top - (1 - rect.Pivot().y) * height });
        top += height;
    }
    // Without active children this is just the top and bottom padding.
    _contentHeight = top + _paddingBottom;
    if (_fitOwnHeight)
        node.Rect().SetSize({ node.Rect().Size().x, _contentHeight });
}

void VerticalStack::Describe(ClassTable<VerticalStack>& table) {
    table.Field("paddingLeft", &VerticalStack::_paddingLeft)
        .Field("paddingRight", &VerticalStack::_paddingRight)
        .Field("paddingTop", &VerticalStack::_paddingTop)
        .Field("paddingBottom", &VerticalStack::_paddingBottom)
        .Field("spacing", &VerticalStack::_spacing)
        .Field("controlChildWidth", &VerticalStack::_controlChildWidth)
        .Field("fitLabelHeights", &VerticalStack::_fitLabelHeights)
        .Field("fitOwnHeight", &VerticalStack::_fitOwnHeight);
}

} // namespace engine
