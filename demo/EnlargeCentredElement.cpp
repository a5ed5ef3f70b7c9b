/*
 * Looks up the carousel's selected element anew each frame and eases its scale towards the larger
 * one.
 */
#include "demo/EnlargeCentredElement.h"

#include "demo/ElementScale.h"
#include "platform/core/Math.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SnappingCarousel.h"

void EnlargeCentredElement::OnFrame() {
    engine::SnappingCarousel* carousel = _carousel.Get();
    if (!carousel)
        return;
    // Becomes null when the selected index has no child, and nothing is scaled that frame.
    _centred = demo::ElementAt(_elements.Get(), carousel->SelectedIndex());
    // A step of 0.02 at speed 5 covers a tenth of the remaining way: 1.0 goes to 1.015 on the way
    // to 1.15. The clamp prevents overshooting at high speeds.
    if (engine::Node* centred = _centred.Get())
        demo::ScaleTowards(*centred, _scale, engine::Clamp01(GetScene().FixedTimeStep() * _speed));
}

void EnlargeCentredElement::Describe(engine::ClassTable<EnlargeCentredElement>& table) {
    table.Field("carousel", &EnlargeCentredElement::_carousel)
        .Field("elements", &EnlargeCentredElement::_elements)
        .Field("scale", &EnlargeCentredElement::_scale)
        .Field("speed", &EnlargeCentredElement::_speed)
        .Field("centred", &EnlargeCentredElement::_centred);
}
