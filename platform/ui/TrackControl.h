#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

// What a slider and a scrollbar share: a value in [0, 1] that a handle shows on a track, and
// the pointer that moves it. A press on the handle holds it where the finger caught it, so it
// does not jump; a press on the track beside it moves the value to the pointer at once;
// dragging follows the pointer from the first movement (no drag threshold), except from the
// touch area beyond the drawing, where the drag threshold tells a drag along the track from
// one across it. Each change raises the value-changed event. The derived control says where
// its track lies, which axis runs along it, how a point on it maps to a value, and how the
// value is shown.
class TrackControl : public Component,
                     public PointerDownHandler,
                     public InitializePotentialDragHandler,
                     public DragHandler,
                     public TouchAreaDragFilter {
public:
    enum class Notify { No, Yes };

    float Value() const { return _value; }
    // Clamps to [0, 1]; raises the value-changed event when the value changed.
    void SetValue(float value) { Set(value, Notify::Yes); }
    void SetValueWithoutNotify(float value) { Set(value, Notify::No); }
    Event<float>& OnValueChanged() { return _onValueChanged; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    Node* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(Node* node);

    void OnPointerDown(PointerEventData& data) final;
    void OnInitializePotentialDrag(PointerEventData& data) final;
    void OnDrag(PointerEventData& data) final;
    // From the touch area around a thin handle only a drag along the track moves it; one
    // that sets out across it (a swipe to the next page) is left to what lies beneath.
    bool TakesDragFromTouchArea(const PointerEventData& data) const final;

protected:
    explicit TrackControl(const char* valueChangedName) : _onValueChanged(valueChangedName) {}

    void OnEnable() override { UpdateVisuals(); }

    // Sets the handle (and what else shows the value) from the value.
    virtual void UpdateVisuals() = 0;
    // The canvas rectangle the pointer maps onto.
    virtual Rect TrackRect() const = 0;
    // A canvas point's coordinate along the track.
    virtual float Along(Vec2 position) const { return position.x; }
    // Where the handle's centre would be at `along` (canvas units on the track's axis), as a
    // value; false when the track leaves the handle no room to move.
    virtual bool ValueAt(float along, const Rect& track, float& value) const = 0;

    float _value { 0 };
    Ref<Node> _handleRect;
    bool _interactable { true };
    Event<float> _onValueChanged;

private:
    void Set(float value, Notify notify);
    bool Accepts(const PointerEventData& data) const;
    void ValueFromPointer(Vec2 position);

    // Canvas units along the track between the pointer and the handle's centre at the press.
    float _grabOffset { 0 };
};

} // namespace engine
