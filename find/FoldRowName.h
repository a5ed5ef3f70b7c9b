#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "texts/Translator.h"

#include <vector>

namespace engine {
class Node;
class TextLabel;
} // namespace engine

class Page;

// The name on a fold row of what it folds, in the current language: the transcription, the
// Ingush or the Chechen translation (whichever the page shows: a saved copy keeps its own
// language), the Russian translation. The row's rule and pattern line start after the name,
// whatever its length in the language of the moment. It sits on the row (a HideButton's node).
class FoldRowName : public engine::Component {
public:
    static void Describe(engine::ClassTable<FoldRowName>& table);

protected:
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

private:
    void Show();
    void FitLines(float nameWidth);

    engine::Ref<engine::TextLabel> _label;
    engine::Ref<Page> _page;
    Translator::BlockType _folds { Translator::BlockType::Transcription };
    // Laid out from the name's end to the row's end (the position's x keeps room on the right).
    std::vector<engine::Ref<engine::Node>> _lines;
    float _gap { 24 };
    int _shownLanguage { -1 };
    int _shownTranslation { -1 };
};
