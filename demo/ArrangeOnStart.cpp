/*
 * Hands the pages node to the carousel for automatic arranging at start; the scene must fill both
 * references beforehand.
 */
#include "demo/ArrangeOnStart.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/ui/SnappingCarousel.h"

void ArrangeOnStart::OnStart() { _carousel->StartAutoArranging(*_pages); }

void ArrangeOnStart::Describe(engine::ClassTable<ArrangeOnStart>& table) {
    table.Field("carousel", &ArrangeOnStart::_carousel).Field("pages", &ArrangeOnStart::_pages);
}
