#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/SnappingCarousel.h"

#include <vector>

// Shrinks the element a carousel leaves, frame by frame, to a smaller scale: from the moment
// the carousel heads for another element. Several elements may be shrinking at once after
// quick swipes; one the carousel comes back to is let go at once, for EnlargeCentredElement.
class ShrinkLeftElement : public engine::Component {
public:
    void SetCarousel(engine::SnappingCarousel* carousel) { _carousel = carousel; }
    // The carousel's elements node, whose children are the elements.
    void SetElements(engine::Node* elements) { _elements = elements; }
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    const std::vector<engine::Ref<engine::Node>>& Leaving() const { return _leaving; }

    static void Describe(engine::ClassTable<ShrinkLeftElement>& table);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SnappingCarousel> _carousel;
    // The carousel's elements node, whose children are the elements.
    engine::Ref<engine::Node> _elements;
    float _scale { 1 };
    // Per frame the scale covers the fixed time step × speed of the remaining way.
    float _speed { 5 };
    // The element the carousel was centring at the last frame.
    engine::Ref<engine::Node> _selected;
    // Elements left and not yet down to the scale.
    std::vector<engine::Ref<engine::Node>> _leaving;
};
