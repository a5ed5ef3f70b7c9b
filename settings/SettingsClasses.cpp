#include "settings/SettingsClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "settings/PlayerChoice.h"
#include "settings/SettingsScreen.h"
#include "settings/TextSizeControl.h"
#include "settings/ThemeControl.h"

void RegisterSettingsClasses(engine::ClassRegistry& registry) {
    registry.Add<TextSizeControl>("TextSizeControl");
    registry.Add<settings::ThemeControl>("ThemeControl");
    registry.Add<SettingsScreen>("SettingsScreen");
    registry.Add<PlayerChoice>("PlayerChoice");
}
