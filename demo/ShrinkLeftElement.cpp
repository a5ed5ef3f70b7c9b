/*
 * Compares the carousel's selection with that of the last frame, queues the element just left and
 * eases the queued ones down until they arrive.
 */
#include "demo/ShrinkLeftElement.h"

#include "demo/ElementScale.h"
#include "platform/core/Math.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SnappingCarousel.h"

#include <algorithm>

void ShrinkLeftElement::OnFrame() {
    engine::SnappingCarousel* carousel = _carousel.Get();
    if (!carousel)
        return;
    engine::Node* selected = demo::ElementAt(_elements.Get(), carousel->SelectedIndex());
    if (selected != _selected.Get()) {
        // Empty on the first frame, when no element has been left yet.
        if (_selected)
            _leaving.push_back(_selected);
        _selected = selected;
    }
    float fraction = engine::Clamp01(GetScene().FixedTimeStep() * _speed);
    // The predicate also does the shrinking. Its order matters: a node that is gone is dropped
    // before use, and one selected again is dropped before it could be scaled down against
    // EnlargeCentredElement.
    std::erase_if(_leaving, [&](const engine::Ref<engine::Node>& ref) {
        engine::Node* node = ref.Get();
        return !node || node == selected || demo::ScaleTowards(*node, _scale, fraction);
    });
}

void ShrinkLeftElement::Describe(engine::ClassTable<ShrinkLeftElement>& table) {
    table.Field("carousel", &ShrinkLeftElement::_carousel)
        .Field("elements", &ShrinkLeftElement::_elements)
        .Field("scale", &ShrinkLeftElement::_scale)
        .Field("speed", &ShrinkLeftElement::_speed)
        .Field("selected", &ShrinkLeftElement::_selected)
        .Field("leaving", &ShrinkLeftElement::_leaving);
}
