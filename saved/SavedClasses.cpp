/*
 * Adds the notice strip's class to the registry it is given.
 */
#include "saved/SavedClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "saved/SaveNotice.h"

void RegisterSavedClasses(engine::ClassRegistry& registry) { registry.Add<SaveNotice>("SaveNotice"); }
