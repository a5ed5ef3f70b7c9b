#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

// A bar with a handle that slides along one axis of its track (the handle's parent, else the
// scrollbar's own rectangle). The size is the handle's share of the track's length, the value
// where it sits: 0 at the left or bottom end, 1 at the right or top end. Vertically, 1 is the
// top, as in a scroll view's normalised position. The handle is laid out through its anchors,
// as fractions of the track, and stretched across the other axis.
//
// Dragging the handle moves it with the pointer; a press on the track beside the handle moves
// the handle's centre under the pointer. Both raise the value-changed event.
class Scrollbar : public Component,
                  public PointerDownHandler,
                  public InitializePotentialDragHandler,
                  public DragHandler {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    friend constexpr Direction LastOf(Direction) { return Direction::Vertical; }

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    Node* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(Node* node);

    float Value() const { return _value; }
    // Clamps to [0, 1]; raises the value-changed event when the value changed.
    void SetValue(float value) { Set(value, Notify::Yes); }
    void SetValueWithoutNotify(float value) { Set(value, Notify::No); }
    // The handle's share of the track, clamped to [0, 1].
    float Size() const { return _size; }
    void SetSize(float size);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    static void Describe(ClassTable<Scrollbar>& table);

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    enum class Notify { No, Yes };

    void Set(float value, Notify notify);
    void UpdateVisuals();
    bool Accepts(const PointerEventData& data) const;
    Rect TrackRect() const;
    // The pointer's coordinate along the axis.
    float Along(Vec2 position) const { return _direction == Direction::Horizontal ? position.x : position.y; }
    void ValueFromPointer(Vec2 position);

    Direction _direction { Direction::Horizontal };
    Ref<Node> _handleRect;
    float _value { 0 };
    float _size { 0.2F };
    bool _interactable { true };
    Event<float> _onValueChanged { "Scrollbar.onValueChanged" };
    // Canvas units along the axis between the pointer and the handle's centre at the press,
    // so the handle does not jump under the finger.
    float _grabOffset { 0 };
};

} // namespace engine
