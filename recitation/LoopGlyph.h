#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Image;
}

// The glyph over the loop control's face. The player gives the face its fixed colours (black
// while looping, sand when not), which no theme changes; the glyph keeps readable on either:
// `onColor` over the black face, `offColor` over the sand one.
class LoopGlyph : public engine::Component {
public:
    static void Describe(engine::ClassTable<LoopGlyph>& table);

protected:
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

private:
    void Show();

    engine::Ref<engine::Image> _glyph;
    engine::Color _onColor { 1, 1, 1, 1 };
    engine::Color _offColor { 0, 0, 0, 1 };
};
