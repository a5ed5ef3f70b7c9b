#include "settings/SettingsClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "settings/TextSizeControl.h"

void RegisterSettingsClasses(engine::ClassRegistry& registry) {
    registry.Add<TextSizeControl>("TextSizeControl");
}
