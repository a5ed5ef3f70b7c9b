/*
 * Ties one tappable choice to the scene's AudioConrol: Choose pushes _value into the player, and
 * Chosen reads the player back to decide the colours Show paints. No selected flag is kept here,
 * so choices sharing a setting agree without knowing of each other. OnEnable sets the label's
 * words; OnFrame only repaints through Show.
 */
#include "settings/PlayerChoice.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "recitation/AudioConrol.h"
#include "recitation/PlayerSettings.h"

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

void PlayerChoice::Choose() {
    // Choosing needs an active player, so its absence throws here, while Chosen, run on every
    // frame, takes it as not chosen.
    AudioConrol& player = ThePlayer(GetScene());
    if (_setting == Setting::Speed)
        player.SetSpeed(_value);
    else
        player.SetRepeatCount(static_cast<int>(std::lround(_value)));
    // Repaints now instead of at the next OnFrame.
    Show();
}

bool PlayerChoice::Chosen() const {
    const AudioConrol* player = GetScene().FindOne<AudioConrol>();
    if (!player)
        return false;
    // Exact comparison: _value must be the very double the player reports. A repeat count is
    // rounded first, so 2.9999 counts as 3.
    if (_setting == Setting::Speed)
        return player->Speed() == _value;
    return player->RepeatCount() == std::lround(_value);
}

void PlayerChoice::OnEnable() {
    // The player's own wording of its values ("0.75×", "×3"), so both screens say the same.
    if (engine::TextLabel* label = _label.Get()) {
        label->SetText(_setting == Setting::Speed
                           ? PlayerSettings::SpeedText(_value)
                           : PlayerSettings::RepeatText(static_cast<int>(std::lround(_value))));
    }
    Show();
}

void PlayerChoice::Show() {
    bool chosen = Chosen();
    if (engine::Image* face = _face.Get())
        face->SetColor(chosen ? _currentBackground : _otherBackground);
    if (engine::TextLabel* label = _label.Get())
        label->SetColor(chosen ? _currentText : _otherText);
}

void PlayerChoice::Describe(engine::ClassTable<PlayerChoice>& table) {
    table.Field("setting", &PlayerChoice::_setting)
        .Field("value", &PlayerChoice::_value)
        .Field("face", &PlayerChoice::_face)
        .Field("label", &PlayerChoice::_label)
        .Field("currentBackground", &PlayerChoice::_currentBackground)
        .Field("otherBackground", &PlayerChoice::_otherBackground)
        .Field("currentText", &PlayerChoice::_currentText)
        .Field("otherText", &PlayerChoice::_otherText)
        .Operation("Choose", &PlayerChoice::Choose);
}
