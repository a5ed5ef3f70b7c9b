#include "platform/ui/Scrollbar.h"

#include "platform/scene/Node.h"

namespace engine {

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(Node* node) {
    _handleRect = node;
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::Set(float value, Notify notify) {
    value = Clamp01(value);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify == Notify::Yes)
        _onValueChanged.Invoke(_value);
}

void Scrollbar::UpdateVisuals() {
    Node* handle = _handleRect.Get();
    if (!handle)
        return;
    // The scene may hold values outside [0, 1]; the handle never leaves its track.
    float size = Clamp01(_size);
    float start = Clamp01(_value) * (1 - size);
    RectTransform& rect = handle->Rect();
    if (_direction == Direction::Horizontal) {
        rect.SetAnchorMin({ start, 0 });
        rect.SetAnchorMax({ start + size, 1 });
    } else {
        rect.SetAnchorMin({ 0, start });
        rect.SetAnchorMax({ 1, start + size });
    }
    rect.SetSizeDelta({ 0, 0 });
    rect.SetAnchoredPosition({ 0, 0 });
}

bool Scrollbar::Accepts(const PointerEventData& data) const {
    return _interactable && IsEnabled() && data.button == PointerButton::Left;
}

Rect Scrollbar::TrackRect() const {
    Node* handle = _handleRect.Get();
    if (handle && handle->Parent())
        return handle->Parent()->Rect().CanvasRect();
    return Owner().Rect().CanvasRect();
}

void Scrollbar::ValueFromPointer(Vec2 position) {
    Rect track = TrackRect();
    float length = _direction == Direction::Horizontal ? track.width : track.height;
    float start = _direction == Direction::Horizontal ? track.x : track.y;
    float room = length * (1 - Clamp01(_size));
    // A handle as long as its track has nowhere to go.
    if (room <= 0)
        return;
    float handleLength = length * Clamp01(_size);
    SetValue((Along(position) - _grabOffset - start - handleLength / 2) / room);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    if (!Accepts(data))
        return;
    data.used = true;
    Node* handle = _handleRect.Get();
    if (handle) {
        Rect handleRect = handle->Rect().CanvasRect();
        if (handleRect.Contains(data.position)) {
            Vec2 centre { handleRect.x + handleRect.width / 2, handleRect.y + handleRect.height / 2 };
            _grabOffset = Along(data.position) - Along(centre);
            return;
        }
    }
    _grabOffset = 0;
    ValueFromPointer(data.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!Accepts(data))
        return;
    data.used = true;
    ValueFromPointer(data.position);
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
