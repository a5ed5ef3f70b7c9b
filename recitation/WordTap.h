#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

class ArabicTextBlock;

// On a page's Arabic picture box or on its transcription label: while the player's panel is
// open, a tap on a word plays the recitation from that word. Whether the panel was open is
// read at the press, before the picture's own sound control restarts the clip at the click.
class WordTap : public engine::Component,
                public engine::PointerDownHandler,
                public engine::PointerClickHandler {
public:
    enum class Kind { Picture, Transcription };

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    static void Describe(engine::ClassTable<WordTap>& table);

private:
    engine::Ref<ArabicTextBlock> _block;
    bool _transcription { false };
    bool _panelWasOpen { false };
};
