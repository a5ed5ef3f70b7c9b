#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Image;
class Node;
} // namespace engine

// The toggle beside a block: hiding the text fills the pattern line in and turns the
// triangle by half a turn; showing it again empties the line and turns the triangle back.
// "Hide" and "unhide" in the flags name what happens to the pattern line, not to the text.
class HideButton : public engine::Component {
public:
    // Share of the remaining way per frame, per second of fixed time step.
    static constexpr float AnimationFactor { 5 };
    // Half a turn about the axis perpendicular to the screen.
    static constexpr engine::Quat HalfTurn { 0, 0, 1, 0 };

    bool TextHidden() const { return _textHidden; }
    bool LineHiding() const { return _hideBlock; }
    bool LineShowing() const { return _unhideBlock; }
    engine::Quat StartRotation() const { return _startRotation; }
    engine::Quat FinalRotation() const { return _finalRotation; }

    // Bound in the scene; the page's reset makes the same change.
    void HideAndUnhideText();

    static void Describe(engine::ClassTable<HideButton>& table);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Image> _patternLine;
    engine::Ref<engine::Node> _triangleTransform;
    engine::Quat _startRotation {};
    engine::Quat _finalRotation {};
    bool _hideBlock { false };
    bool _unhideBlock { false };
    bool _textHidden { false };
};
