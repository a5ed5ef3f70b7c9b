/*
 * Binds each component class to the string scene descriptions name it by; ThemeControl is
 * registered without its settings namespace, so the strings stay unqualified.
 */
#include "settings/SettingsClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "settings/SettingChoice.h"
#include "settings/SettingsScreen.h"
#include "settings/TextSizeControl.h"
#include "settings/ThemeControl.h"

void RegisterSettingsClasses(engine::ClassRegistry& registry) {
    registry.Add<TextSizeControl>("TextSizeControl");
    registry.Add<settings::ThemeControl>("ThemeControl");
    registry.Add<SettingsScreen>("SettingsScreen");
    registry.Add<SettingChoice>("SettingChoice");
}
