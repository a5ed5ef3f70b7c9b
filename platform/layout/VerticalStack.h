#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneChanges.h"

namespace engine {

// Places the node's active children one under another from the top, by their current
// heights, on every layout pass: a child that collapses pulls up everything after it.
// Inactive children take no room. Lengths are reference units.
class VerticalStack : public Component {
public:
    struct Padding {
        float left { 0 };
        float right { 0 };
        float top { 0 };
        float bottom { 0 };
    };

    Padding GetPadding() const { return { _paddingLeft, _paddingRight, _paddingTop, _paddingBottom }; }
    void SetPadding(Padding padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SceneChanges::Write(_spacing, spacing); }
    // Children stretch to the stack's width less the side padding.
    bool ControlChildWidth() const { return _controlChildWidth; }
    void SetControlChildWidth(bool control) { SceneChanges::Write(_controlChildWidth, control); }
    // Children with a layout element on their own node (a text label) take its preferred height.
    bool FitLabelHeights() const { return _fitLabelHeights; }
    void SetFitLabelHeights(bool fit) { SceneChanges::Write(_fitLabelHeights, fit); }
    // The stack's own height becomes what its children need, so stacks nest.
    bool FitOwnHeight() const { return _fitOwnHeight; }
    void SetFitOwnHeight(bool fit) { SceneChanges::Write(_fitOwnHeight, fit); }

    // Width first, top-down: a parent stack sets its children's widths before they measure.
    void ArrangeWidths();
    // Then heights and places, bottom-up: inner stacks have their heights when this runs.
    void ArrangeHeights();
    // Height of the children and gaps, padding included.
    float ContentHeight() const { return _contentHeight; }

    static void Describe(ClassTable<VerticalStack>& table);

private:
    float _paddingLeft { 0 };
    float _paddingRight { 0 };
    float _paddingTop { 0 };
    float _paddingBottom { 0 };
    float _spacing { 0 };
    bool _controlChildWidth { false };
    bool _fitLabelHeights { false };
    bool _fitOwnHeight { false };
    float _contentHeight { 0 };
};

} // namespace engine
