#pragma once

namespace engine {

// What a vertical stack asks of a child's components when it fits heights to content: a
// component that knows the height its content needs (a text label at its current width)
// implements this, so the stack needs to know none of them.
class LayoutElement {
public:
    virtual ~LayoutElement() = default;

    // Reference units at the rectangle's current width. Whatever changes it outside the
    // rectangle is a change the frame's layout pass must hear of (SceneChanges::Note).
    virtual float PreferredHeight() const = 0;

protected:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;
    LayoutElement& operator=(const LayoutElement&) = default;
};

} // namespace engine
