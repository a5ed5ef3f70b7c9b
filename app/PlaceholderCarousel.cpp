/*
 * Passes the pages node to the carousel at start; OnStart dereferences both fields, so the scene
 * must set them.
 */
#include "app/PlaceholderCarousel.h"

#include "platform/ui/SnappingCarousel.h"

void PlaceholderCarousel::OnStart() { _carousel->StartAutoArranging(*_pages); }

void PlaceholderCarousel::Describe(engine::ClassTable<PlaceholderCarousel>& table) {
    table.Field("carousel", &PlaceholderCarousel::_carousel).Field("pages", &PlaceholderCarousel::_pages);
}
