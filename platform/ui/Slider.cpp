/*
 * Moves the fill and handle anchors to the value, and converts a pointer position on the track
 * into a value. Only horizontal anchors are changed; the vertical ones are read back and written
 * unchanged, so the scene's own layout across the slider stays.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"

namespace engine {

void Slider::SetFillRect(Node* node) {
    _fillRect = node;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (Node* fill = _fillRect.Get()) {
        RectTransform& rect = fill->Rect();
        rect.SetAnchorMin({ 0, rect.AnchorMin().y });
        rect.SetAnchorMax({ _value, rect.AnchorMax().y });
    }
    if (Node* handle = _handleRect.Get()) {
        RectTransform& rect = handle->Rect();
        // Both anchors share one x, so the handle takes no width from the track and only its
        // position follows the value.
        rect.SetAnchorMin({ _value, rect.AnchorMin().y });
        rect.SetAnchorMax({ _value, rect.AnchorMax().y });
    }
}

Rect Slider::TrackRect() const {
    for (Node* part : { _handleRect.Get(), _fillRect.Get() }) {
        if (part && part->Parent())
            return part->Parent()->Rect().CanvasRect();
    }
    return Owner().Rect().CanvasRect();
}

// The handle's centre sits at the value's fraction of the track's width.
bool Slider::ValueAt(float along, const Rect& track, float& value) const {
    if (track.width <= 0)
        return false;
    // On a track from 50 with width 200, a pointer at 100 gives 0.25. A pointer beyond either end
    // gives a value outside [0, 1].
    value = (along - track.x) / track.width;
    return true;
}

void Slider::Describe(ClassTable<Slider>& table) {
    table.Field("value", &Slider::_value)
        .Field("fillRect", &Slider::_fillRect)
        .Field("handleRect", &Slider::_handleRect)
        .Field("interactable", &Slider::_interactable)
        .Field("onValueChanged", &Slider::_onValueChanged)
        .Operation("SetValue", &Slider::SetValue)
        .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

} // namespace engine
