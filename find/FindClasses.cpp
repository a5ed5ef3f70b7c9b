/*
 * Adds the find folder's components to a registry, each under a string equal to its class name.
 * The string is separate from the C++ name, so a renamed class must keep its string for existing
 * scene descriptions to find it.
 */
#include "find/FindClasses.h"

#include "find/AddedText.h"
#include "find/ContentsScreen.h"
#include "find/FoldRowName.h"
#include "find/KeyScreen.h"
#include "find/NextSectionControl.h"
#include "find/RememberedPlace.h"
#include "find/SearchScreen.h"
#include "find/SectionTitle.h"
#include "platform/scene/ClassRegistry.h"

void RegisterFindClasses(engine::ClassRegistry& registry) {
    registry.Add<ContentsScreen>("ContentsScreen");
    registry.Add<SearchScreen>("SearchScreen");
    registry.Add<NextSectionControl>("NextSectionControl");
    registry.Add<RememberedPlace>("RememberedPlace");
    registry.Add<AddedText>("AddedText");
    registry.Add<SectionTitle>("SectionTitle");
    registry.Add<FoldRowName>("FoldRowName");
    registry.Add<KeyScreen>("KeyScreen");
}
