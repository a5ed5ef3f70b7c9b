#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

// A horizontal slider with a value in [0, 1], left to right. The fill's right anchor and the
// handle's anchors follow the value, as fractions of their parents' widths; the handle's
// parent (else the fill's, else the slider's own rectangle) is the track the pointer maps
// onto. Pressing the track jumps to the pointer; dragging moves the value with the pointer.
class Slider : public Component,
               public PointerDownHandler,
               public InitializePotentialDragHandler,
               public DragHandler {
public:
    float Value() const { return _value; }
    // Clamps to [0, 1]; raises the value-changed event when the value changed.
    void SetValue(float value) { Set(value, Notify::Yes); }
    void SetValueWithoutNotify(float value) { Set(value, Notify::No); }
    Event<float>& OnValueChanged() { return _onValueChanged; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    Node* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(Node* node);
    Node* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(Node* node);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    static void Describe(ClassTable<Slider>& table);

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    enum class Notify { No, Yes };

    void Set(float value, Notify notify);
    void UpdateVisuals();
    bool Accepts(const PointerEventData& data) const;
    Rect TrackRect() const;
    void ValueFromPointer(Vec2 position);

    float _value { 0 };
    Ref<Node> _fillRect;
    Ref<Node> _handleRect;
    bool _interactable { true };
    Event<float> _onValueChanged { "Slider.onValueChanged" };
    // Canvas units between the pointer and the handle's centre when the press caught the
    // handle, so the handle does not jump under the finger.
    float _grabOffset { 0 };
};

} // namespace engine
