#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Image;
class TextLabel;
} // namespace engine

// One choice of the recitation's default speed or repeat count on the settings screen: a tap
// makes its value the player's, which remembers it under the player's own key, so that the
// panel's controls and the next start follow. Its face shows whether the player has it now,
// checked every frame, since the panel's controls change the same values.
class PlayerChoice : public engine::Component {
public:
    enum class Setting { Speed, Repeat, Last = Repeat };
    friend constexpr Setting LastOf(Setting) { return Setting::Last; }

    void Choose();
    // The player's speed or repeat count is this choice's value.
    bool Chosen() const;

    static void Describe(engine::ClassTable<PlayerChoice>& table);

protected:
    void OnEnable() override;
    void OnFrame() override { Show(); }

private:
    void Show();

    Setting _setting { Setting::Speed };
    // A speed (0.5 to 1.5) or a repeat count (1, 3, 7), as the player's cycles hold them.
    double _value { 1 };
    engine::Ref<engine::Image> _face;
    engine::Ref<engine::TextLabel> _label;
    engine::Color _currentBackground {};
    engine::Color _otherBackground {};
    engine::Color _currentText {};
    engine::Color _otherText {};
};
