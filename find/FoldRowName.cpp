/*
 * Writes the name of a folded block on its row and shortens the row's lines to begin after it.
 * Show runs on enabling and on each frame, but returns early until the current language or the
 * page's translation language differs from the pair it last showed. The name's measured width then
 * goes to FitLines.
 */
#include "find/FoldRowName.h"

#include "book/Page.h"
#include "find/BookFinder.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/ui/TextLabel.h"
#include "texts/TextFieldCodecs.h"

namespace {

using Languages = Translator::Languages;
using BlockType = Translator::BlockType;

FindTexts::Key NameOf(BlockType folds, Languages translation) {
    switch (folds) {
    case BlockType::Transcription:
        return FindTexts::Key::FoldTranscription;
    case BlockType::Foreign:
        // Anything but Chechen counts as Ingush here, so a page read in Russian with no saved
        // language names the Ingush translation.
        return translation == Languages::Chechen ? FindTexts::Key::FoldChechen : FindTexts::Key::FoldIngush;
    default:
        return FindTexts::Key::FoldRussian;
    }
}

} // namespace

void FoldRowName::Show() {
    Languages current = Translator::Language(GetScene());
    Languages translation = current;
    // A saved language decides which translation is named, while the words themselves stay in the
    // current language.
    if (Page* page = _page.Get(); page && page->SavedLanguage() != Languages::Null)
        translation = page->SavedLanguage();
    int language = static_cast<int>(current);
    if ((language == _shownLanguage && static_cast<int>(translation) == _shownTranslation) || language < 0 ||
        language > 2)
        return;
    _shownLanguage = language;
    _shownTranslation = static_cast<int>(translation);
    engine::TextLabel* label = _label.Get();
    if (!label)
        return;
    label->SetText(BookFinder::For(GetScene()).Texts().Get(NameOf(_folds, translation), language));
    FitLines(static_cast<float>(label->TextWidth(label->Text())));
}

void FoldRowName::FitLines(float nameWidth) {
    engine::TextLabel* label = _label.Get();
    float start = label->Owner().Rect().AnchoredPosition().x + nameWidth + _gap;
    for (const auto& line : _lines) {
        engine::Node* node = line.Get();
        if (!node)
            continue;
        engine::RectTransform& rect = node->Rect();
        // With the label at x 10, a name 100 wide and a gap of 24, start is 134; a line at x -16
        // keeps 16 on the right, so its size delta becomes -150.
        float keptOnTheRight = -rect.AnchoredPosition().x;
        rect.SetSizeDelta({ -(start + keptOnTheRight), rect.SizeDelta().y });
    }
}

void FoldRowName::Describe(engine::ClassTable<FoldRowName>& table) {
    table.Field("label", &FoldRowName::_label)
        .Field("page", &FoldRowName::_page)
        .Field("folds", &FoldRowName::_folds)
        .Field("lines", &FoldRowName::_lines)
        .Field("gap", &FoldRowName::_gap);
}
