#include "platform/ui/Slider.h"

#include "platform/scene/Node.h"

namespace engine {

void Slider::SetFillRect(Node* node) {
    _fillRect = node;
    UpdateVisuals();
}

void Slider::SetHandleRect(Node* node) {
    _handleRect = node;
    UpdateVisuals();
}

void Slider::Set(float value, Notify notify) {
    value = Clamp01(value);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify == Notify::Yes)
        _onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    if (Node* fill = _fillRect.Get()) {
        RectTransform& rect = fill->Rect();
        rect.SetAnchorMin({ 0, rect.AnchorMin().y });
        rect.SetAnchorMax({ _value, rect.AnchorMax().y });
    }
    if (Node* handle = _handleRect.Get()) {
        RectTransform& rect = handle->Rect();
        rect.SetAnchorMin({ _value, rect.AnchorMin().y });
        rect.SetAnchorMax({ _value, rect.AnchorMax().y });
    }
}

bool Slider::Accepts(const PointerEventData& data) const {
    return _interactable && data.button == PointerButton::Left;
}

Rect Slider::TrackRect() const {
    for (Node* part : { _handleRect.Get(), _fillRect.Get() }) {
        if (part && part->Parent())
            return part->Parent()->Rect().CanvasRect();
    }
    return Owner().Rect().CanvasRect();
}

void Slider::ValueFromPointer(Vec2 position) {
    Rect track = TrackRect();
    if (track.width <= 0)
        return;
    SetValue((position.x - _grabOffset - track.x) / track.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!Accepts(data))
        return;
    data.used = true;
    Node* handle = _handleRect.Get();
    Rect handleRect = handle ? handle->Rect().CanvasRect() : Rect {};
    if (handle && handleRect.Contains(data.position)) {
        _grabOffset = data.position.x - (handleRect.x + handleRect.width / 2);
        return;
    }
    _grabOffset = 0;
    ValueFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
    if (!Accepts(data))
        return;
    data.used = true;
    ValueFromPointer(data.position);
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
