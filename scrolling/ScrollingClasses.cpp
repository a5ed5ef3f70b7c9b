/*
 * Adds the page scroll view's class to the given registry.
 */
#include "scrolling/ScrollingClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "scrolling/MyScrollRect.h"

void RegisterScrollingClasses(engine::ClassRegistry& registry) { registry.Add<MyScrollRect>("MyScrollRect"); }
