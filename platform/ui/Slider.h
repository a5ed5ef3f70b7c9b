#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/ui/TrackControl.h"

namespace engine {

// A horizontal slider with a value in [0, 1], left to right. The fill's right anchor and the
// handle's anchors follow the value, as fractions of their parents' widths; the handle's
// parent (else the fill's, else the slider's own rectangle) is the track the pointer maps
// onto. Pressing the track jumps to the pointer; dragging moves the value with the pointer.
class Slider : public TrackControl {
public:
    Slider() : TrackControl("Slider.onValueChanged") {}

    Node* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(Node* node);

    static void Describe(ClassTable<Slider>& table);

private:
    void UpdateVisuals() override;
    Rect TrackRect() const override;
    bool ValueAt(float along, const Rect& track, float& value) const override;

    Ref<Node> _fillRect;
};

} // namespace engine
