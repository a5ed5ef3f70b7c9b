/*
 * Ties names to the private fields of graphics and masks so that scene descriptions can set them.
 */
#include "platform/ui/Graphic.h"

namespace engine {

void Graphic::Describe(ClassTable<Graphic>& table) {
    table.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Field("maskable", &Graphic::_maskable);
}

void Mask::Describe(ClassTable<Mask>& table) { table.Field("showGraphic", &Mask::_showGraphic); }

} // namespace engine
