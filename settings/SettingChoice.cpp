/*
 * Sends a tapped choice to whichever owner holds its setting, and paints it by asking that owner
 * for the current value. Speed and repeat count go through the scene's AudioConrol; text size and
 * theme go through functions of the settings namespace that take the scene. The choice keeps no
 * selected flag, so a new Setting needs a branch in both Choose and Chosen.
 */
#include "settings/SettingChoice.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "recitation/AudioConrol.h"
#include "recitation/PlayerSettings.h"
#include "settings/TextSize.h"
#include "settings/Theme.h"

#include <cmath>
#include <stdexcept>

namespace {

AudioConrol& ThePlayer(const engine::Scene& scene) {
    AudioConrol* player = scene.FindOne<AudioConrol>();
    if (!player)
        throw std::logic_error("the scene has no active AudioConrol");
    return *player;
}

} // namespace

// Nearest whole number, since _value is a double for the sake of speeds: 2.9999 gives 3, where a
// plain cast would give 2.
int SettingChoice::Whole() const { return static_cast<int>(std::lround(_value)); }

void SettingChoice::Choose() {
    switch (_setting) {
    case Setting::Speed:
        ThePlayer(GetScene()).SetSpeed(_value);
        break;
    case Setting::Repeat:
        ThePlayer(GetScene()).SetRepeatCount(Whole());
        break;
    case Setting::TextSize:
        settings::SetTextSizeStep(GetScene(), Whole());
        break;
    case Setting::Theme:
        // Only 1 means dark here. Chosen compares the enumerator's own number, so _value has to
        // match it: 0 for light, 1 for dark.
        settings::SetTheme(GetScene(), Whole() == 1 ? settings::Theme::Dark : settings::Theme::Light);
        break;
    }
    Show();
}

bool SettingChoice::Chosen() const {
    if (_setting == Setting::TextSize)
        return settings::TextSizeStep(GetScene()) == Whole();
    if (_setting == Setting::Theme)
        return static_cast<int>(settings::CurrentTheme(GetScene())) == Whole();
    // Looked up only for Speed and Repeat, so text size and theme choices work in a scene without
    // a player.
    const AudioConrol* player = GetScene().FindOne<AudioConrol>();
    if (!player)
        return false;
    if (_setting == Setting::Speed)
        return player->Speed() == _value;
    return player->RepeatCount() == Whole();
}

void SettingChoice::OnEnable() {
    // The player's own wording of its values ("0.75×", "×3"), so that both screens say the same;
    // a text size step and a theme keep the words the description or the screen give them.
    engine::TextLabel* label = _label.Get();
    if (label && _setting == Setting::Speed)
        label->SetText(PlayerSettings::SpeedText(_value));
    if (label && _setting == Setting::Repeat)
        label->SetText(PlayerSettings::RepeatText(Whole()));
    Show();
}

void SettingChoice::Show() {
    bool chosen = Chosen();
    // Face and label are each optional.
    if (engine::Image* face = _face.Get())
        face->SetColor(chosen ? _currentBackground : _otherBackground);
    if (engine::TextLabel* label = _label.Get())
        label->SetColor(chosen ? _currentText : _otherText);
}

void SettingChoice::Describe(engine::ClassTable<SettingChoice>& table) {
    table.Field("setting", &SettingChoice::_setting)
        .Field("value", &SettingChoice::_value)
        .Field("face", &SettingChoice::_face)
        .Field("label", &SettingChoice::_label)
        .Field("currentBackground", &SettingChoice::_currentBackground)
        .Field("otherBackground", &SettingChoice::_otherBackground)
        .Field("currentText", &SettingChoice::_currentText)
        .Field("otherText", &SettingChoice::_otherText)
        .Operation("Choose", &SettingChoice::Choose);
}
