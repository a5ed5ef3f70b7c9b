/*
 * Colours a control by comparing its own language with the scene's current one. That language sits
 * in the shared translator state, which is built on first request, so the first Show in a scene
 * can read the catalogue and throw CatalogueError.
 */
#include "texts/LanguageMark.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

void LanguageMark::Show() {
    bool current = Translator::Language(GetScene()) == _language;
    // Either reference may be empty; the mark then colours just the part it has.
    if (engine::Image* background = _background.Get())
        background->SetColor(current ? _currentBackground : _otherBackground);
    if (engine::TextLabel* label = _label.Get())
        label->SetColor(current ? _currentText : _otherText);
}

void LanguageMark::Describe(engine::ClassTable<LanguageMark>& table) {
    table.Field("language", &LanguageMark::_language)
        .Field("background", &LanguageMark::_background)
        .Field("label", &LanguageMark::_label)
        .Field("currentBackground", &LanguageMark::_currentBackground)
        .Field("otherBackground", &LanguageMark::_otherBackground)
        .Field("currentText", &LanguageMark::_currentText)
        .Field("otherText", &LanguageMark::_otherText);
}
