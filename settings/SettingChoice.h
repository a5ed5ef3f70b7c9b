#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Image;
class TextLabel;
} // namespace engine

// One choice of the settings screen: a recitation's default speed or repeat count, a text size
// step or a theme. Choose makes its value the app's (the player remembers its own under its
// keys, the text size and the theme under theirs), so that the panel's controls, the pages and the next start
// follow. Its face shows whether the value is the current one, checked every frame, since the panel's
// controls and the keys change the same values.
class SettingChoice : public engine::Component {
public:
    enum class Setting { Speed, Repeat, TextSize, Theme, Last = Theme };
    friend constexpr Setting LastOf(Setting) { return Setting::Last; }

    void Choose();
    bool Chosen() const;

    static void Describe(engine::ClassTable<SettingChoice>& table);

protected:
    void OnEnable() override;
    void OnFrame() override { Show(); }

private:
    void Show();
    int Whole() const;

    Setting _setting { Setting::Speed };
    // A speed (0.5 to 1.5) or a repeat count (1, 3, 7), as the player's cycles hold them; a text
    // size step (0 to 4); a theme (0 light, 1 dark).
    double _value { 1 };
    engine::Ref<engine::Image> _face;
    engine::Ref<engine::TextLabel> _label;
    engine::Color _currentBackground {};
    engine::Color _otherBackground {};
    engine::Color _currentText {};
    engine::Color _otherText {};
};
