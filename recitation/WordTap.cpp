/*
 * Turns a tap into a word index for the player in two steps: the press records the panel's state,
 * and the click acts on that record.
 */
#include "recitation/WordTap.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "recitation/ArabicTextBlock.h"
#include "recitation/AudioConrol.h"

void WordTap::OnPointerDown(engine::PointerEventData&) {
    const auto* player = GetScene().FindOne<AudioConrol>();
    _panelWasOpen = player && player->PanelOpen();
}

void WordTap::OnPointerClick(engine::PointerEventData& data) {
    auto* player = GetScene().FindOne<AudioConrol>();
    ArabicTextBlock* block = _block.Get();
    if (!player || !block || !_panelWasOpen)
        return;
    // The flag says which layout the tap is measured against; both lookups give an index into the
    // same recitation's words, and a negative one plays nothing.
    int word = _transcription ? block->WordAtTranscriptionPoint(data.position)
                              : block->WordAtPicturePoint(data.position);
    if (word >= 0)
        player->PlayFromWord(*block, word);
}

void WordTap::Describe(engine::ClassTable<WordTap>& table) {
    table.Field("block", &WordTap::_block).Field("transcription", &WordTap::_transcription);
}
