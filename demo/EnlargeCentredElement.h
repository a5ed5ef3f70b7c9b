#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/SnappingCarousel.h"

// Grows the element a carousel centres to a larger scale, frame by frame: from the moment
// the carousel heads for it, so a swipe shows the next element growing as it comes in. It
// never shrinks anything; ShrinkLeftElement takes the element back down once it is left.
class EnlargeCentredElement : public engine::Component {
public:
    void SetCarousel(engine::SnappingCarousel* carousel) { _carousel = carousel; }
    // The carousel's elements node, whose children are the elements.
    void SetElements(engine::Node* elements) { _elements = elements; }
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    engine::Node* Centred() const { return _centred.Get(); }

    static void Describe(engine::ClassTable<EnlargeCentredElement>& table);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SnappingCarousel> _carousel;
    // The carousel's elements node, whose children are the elements.
    engine::Ref<engine::Node> _elements;
    float _scale { 1.15F };
    // Per frame the scale covers the fixed time step × speed of the remaining way.
    float _speed { 5 };
    engine::Ref<engine::Node> _centred;
};
