/*
 * Computes the canvas area where a graphic takes the pointer, and describes the fields of Graphic
 * and Mask.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TouchArea.h"

namespace engine {

Rect Graphic::TouchRect() const {
    const RectTransform& rect = Owner().Rect();
    Rect drawn = rect.CanvasRect();
    if (_touchSize == Vec2 {})
        return drawn;
    // The touch size is in node units: 40 at a canvas scale of 1.5 asks for 60. The root's
    // rectangle stands for the screen.
    return GrowToTouchSize(drawn, _touchSize * rect.CanvasScale(), GetScene().Root().Rect().CanvasRect());
}

void Graphic::Describe(ClassTable<Graphic>& table) {
    table.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Field("maskable", &Graphic::_maskable)
        .Field("touchSize", &Graphic::_touchSize);
}

void Mask::Describe(ClassTable<Mask>& table) { table.Field("showGraphic", &Mask::_showGraphic); }

} // namespace engine
