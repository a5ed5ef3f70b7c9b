/*
 * Ties each demonstration component's class to the string that scene descriptions use for it;
 * changing a string here breaks descriptions that still hold the old one.
 */
#include "demo/DemoClasses.h"

#include "demo/ArrangeOnStart.h"
#include "demo/EnlargeCentredElement.h"
#include "demo/JumpToRandomElement.h"
#include "demo/ShrinkLeftElement.h"
#include "platform/scene/ClassRegistry.h"

void RegisterDemoClasses(engine::ClassRegistry& registry) {
    registry.Add<ArrangeOnStart>("ArrangeOnStart");
    registry.Add<EnlargeCentredElement>("EnlargeCentredElement");
    registry.Add<ShrinkLeftElement>("ShrinkLeftElement");
    registry.Add<JumpToRandomElement>("JumpToRandomElement");
}
