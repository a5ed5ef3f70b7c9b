/*
 * Turns presses and drags into a value from 0 to 1. A press on the handle records an offset, which
 * later drags subtract before the derived class maps the point to a value. Changes end in Set,
 * which updates the visuals before raising the event.
 */
#include "platform/ui/TrackControl.h"

#include "platform/scene/Node.h"
#include "platform/ui/TouchArea.h"

#include <cmath>

namespace engine {

void TrackControl::SetHandleRect(Node* node) {
    _handleRect = node;
    UpdateVisuals();
}

void TrackControl::Set(float value, Notify notify) {
    value = Clamp01(value);
    // Compared after clamping, so dragging on past the track's end raises no more events.
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify == Notify::Yes)
        _onValueChanged.Invoke(_value);
}

bool TrackControl::Accepts(const PointerEventData& data) const {
    return _interactable && IsEnabled() && data.button == PointerButton::Left;
}

void TrackControl::ValueFromPointer(Vec2 position) {
    float value = 0;
    if (ValueAt(Along(position) - _grabOffset, TrackRect(), value))
        SetValue(value);
}

void TrackControl::OnPointerDown(PointerEventData& data) {
    if (!Accepts(data))
        return;
    data.used = true;
    if (Node* handle = _handleRect.Get()) {
        Rect handleRect = handle->Rect().CanvasRect();
        // A press in the touch area around a thin handle catches the handle too.
        if (NodeTouchRect(*handle).value_or(handleRect).Contains(data.position)) {
            Vec2 centre { handleRect.x + handleRect.width / 2, handleRect.y + handleRect.height / 2 };
            // Centre at 100, caught at 106: the offset is 6, and a drag to 126 asks for 120.
            _grabOffset = Along(data.position) - Along(centre);
            return;
        }
    }
    _grabOffset = 0;
    ValueFromPointer(data.position);
}

void TrackControl::OnInitializePotentialDrag(PointerEventData& data) {
    if (!data.inTouchArea)
        data.useDragThreshold = false;
}

bool TrackControl::TakesDragFromTouchArea(const PointerEventData& data) const {
    Vec2 moved = data.position - data.pressPosition;
    float along = std::abs(Along(moved));
    // Both axes less the one along the track, so either orientation works: moving (6, -4) on a
    // horizontal track gives 6 against 4.
    float across = std::abs(moved.x) + std::abs(moved.y) - along;
    return along >= across;
}

void TrackControl::OnDrag(PointerEventData& data) {
    if (!Accepts(data))
        return;
    data.used = true;
    ValueFromPointer(data.position);
}

} // namespace engine
