/*
 * Turns the value and size into the handle's anchors, and a pointer position along the track back
 * into a value. The setters store their field and lay the handle out again at once. ValueAt undoes
 * the arithmetic of UpdateVisuals, so the two must change together.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"

namespace engine {

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    Node* handle = _handleRect.Get();
    if (!handle)
        return;
    // The scene may hold values outside [0, 1]; the handle never leaves its track.
    float size = Clamp01(_size);
    // The handle's start has only 1 - size to run over, so start + size never passes 1. With size
    // 0.2 and value 0.5 it starts at 0.4 and ends at 0.6.
    float start = Clamp01(_value) * (1 - size);
    RectTransform& rect = handle->Rect();
    if (_direction == Direction::Horizontal) {
        rect.SetAnchorMin({ start, 0 });
        rect.SetAnchorMax({ start + size, 1 });
    } else {
        rect.SetAnchorMin({ 0, start });
        rect.SetAnchorMax({ 1, start + size });
    }
    // With no extra size or offset the handle fills exactly the span between its anchors.
    rect.SetSizeDelta({ 0, 0 });
    rect.SetAnchoredPosition({ 0, 0 });
}

Rect Scrollbar::TrackRect() const {
    Node* handle = _handleRect.Get();
    if (handle && handle->Parent())
        return handle->Parent()->Rect().CanvasRect();
    return Owner().Rect().CanvasRect();
}

// The handle's centre runs over the track less the handle's own length.
bool Scrollbar::ValueAt(float along, const Rect& track, float& value) const {
    float length = _direction == Direction::Horizontal ? track.width : track.height;
    float start = _direction == Direction::Horizontal ? track.x : track.y;
    float room = length * (1 - Clamp01(_size));
    // A handle as long as its track has nowhere to go.
    if (room <= 0)
        return false;
    float handleLength = length * Clamp01(_size);
    // On a track from 100 with length 200 and size 0.2, the room is 160 and the handle 40 long, so
    // a pointer at 200 gives (200 - 100 - 20) / 160 = 0.5. Past the ends the result leaves [0, 1];
    // it is not clamped here.
    value = (along - start - handleLength / 2) / room;
    return true;
}

void Scrollbar::Describe(ClassTable<Scrollbar>& table) {
    table.Field("direction", &Scrollbar::_direction)
        .Field("handleRect", &Scrollbar::_handleRect)
        .Field("value", &Scrollbar::_value)
        .Field("size", &Scrollbar::_size)
        .Field("interactable", &Scrollbar::_interactable)
        .Field("onValueChanged", &Scrollbar::_onValueChanged)
        .Operation("SetValue", &Scrollbar::SetValue)
        .Operation("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

} // namespace engine
