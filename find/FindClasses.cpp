/*
 * Ties each component class here to the name scene descriptions use for it, so a changed string
 * must be changed there too.
 */
#include "find/FindClasses.h"

#include "find/ContentsScreen.h"
#include "find/NextSectionControl.h"
#include "find/RememberedPlace.h"
#include "find/SearchScreen.h"
#include "platform/scene/ClassRegistry.h"

void RegisterFindClasses(engine::ClassRegistry& registry) {
    registry.Add<ContentsScreen>("ContentsScreen");
    registry.Add<SearchScreen>("SearchScreen");
    registry.Add<NextSectionControl>("NextSectionControl");
    registry.Add<RememberedPlace>("RememberedPlace");
}
