/*
 * Tints the glyph by the scene audio player's loop flag, read again at each refresh, so no one has
 * to announce a change.
 */
#include "recitation/LoopGlyph.h"

#include "platform/media/AudioPlayer.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

void LoopGlyph::Show() {
    engine::Image* glyph = _glyph.Get();
    if (!glyph)
        return;
    // With no audio player the glyph takes `_offColor`, as if not looping.
    const engine::AudioPlayer* player = GetScene().Audio();
    glyph->SetColor(player && player->Loop() ? _onColor : _offColor);
}

void LoopGlyph::Describe(engine::ClassTable<LoopGlyph>& table) {
    table.Field("glyph", &LoopGlyph::_glyph)
        .Field("onColor", &LoopGlyph::_onColor)
        .Field("offColor", &LoopGlyph::_offColor);
}
