#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/ui/TrackControl.h"

namespace engine {

// A bar with a handle that slides along one axis of its track (the handle's parent, else the
// scrollbar's own rectangle). The size is the handle's share of the track's length, the value
// where it sits: 0 at the left or bottom end, 1 at the right or top end. Vertically, 1 is the
// top, as in a scroll view's normalised position. The handle is laid out through its anchors,
// as fractions of the track, and stretched across the other axis.
//
// Dragging the handle moves it with the pointer; a press on the track beside the handle moves
// the handle's centre under the pointer. Both raise the value-changed event.
class Scrollbar : public TrackControl {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    friend constexpr Direction LastOf(Direction) { return Direction::Vertical; }

    Scrollbar() : TrackControl("Scrollbar.onValueChanged") {}

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    // The handle's share of the track, clamped to [0, 1].
    float Size() const { return _size; }
    void SetSize(float size);

    static void Describe(ClassTable<Scrollbar>& table);

private:
    void UpdateVisuals() override;
    Rect TrackRect() const override;
    float Along(Vec2 position) const override {
        return _direction == Direction::Horizontal ? position.x : position.y;
    }
    bool ValueAt(float along, const Rect& track, float& value) const override;

    Direction _direction { Direction::Horizontal };
    float _size { 0.2F };
};

} // namespace engine
