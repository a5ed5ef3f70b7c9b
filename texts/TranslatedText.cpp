/*
 * Ties a label to its catalogue entry. OnCreate finds the label and registers the element; from
 * then on the translator's pass calls Render on it. Enabling, starting and a new ID each ask for a
 * pass over the shared registry instead of rendering this element alone.
 */
#include "texts/TranslatedText.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/ui/TextLabel.h"
#include "texts/TextFieldCodecs.h"

#include <stdexcept>

// An element whose OnCreate never got as far as AddText has no place to give up.
TranslatedText::~TranslatedText() {
    if (_registryIndex != Unregistered)
        Forget(*this);
}

void TranslatedText::SetID(int id) {
    _textID = id;
    // Must precede UpdateTexts, which takes the list of touched elements as it starts; a later
    // touch would wait for the next pass.
    Touch(*this);
    UpdateTexts();
}

engine::TextLabel* TranslatedText::TextBox() const { return _text.Get(); }

std::string TranslatedText::Text() const { return _text.Require().Text(); }

void TranslatedText::SetText(std::string_view text) { _text.Require().SetText(text); }

void TranslatedText::OnCreate() {
    _text = GetComponent<engine::TextLabel>();
    if (!_text)
        throw std::logic_error("a TranslatedText needs a TextLabel on the same node");
    // Comes last, so an element without a label never enters the registry.
    AddText(*this);
}

void TranslatedText::OnEnable() { UpdateTexts(); }

void TranslatedText::OnStart() { UpdateTexts(); }

void TranslatedText::Render(Languages current, const TextCatalogue& texts) {
    engine::TextLabel& label = _text.Require();
    Languages effective = _savedLanguage == Languages::Null ? current : _savedLanguage;
    // Every pass visits the whole registry; an element whose inputs and label are as its
    // last render left them is passed over without comparing its text again.
    const Rendered& last = _rendered;
    if (last.label == &label && last.revision == label.Revision() && last.id == _textID &&
        last.type == _type && last.effective == effective &&
        (_type != BlockType::Russian || last.current == current))
        return;
    // The size follows the current language, not the row shown: a Russian-type text saved as
    // Ingush shows its Ingush row at 56 while Russian is current and at 42 otherwise. Other types
    // keep the size they have.
    if (_type == BlockType::Russian)
        label.SetFontSize(current == Languages::Russian ? RussianFontSize : TranslationFontSize);
    const TextTable& table = texts.Table(static_cast<int>(_type));
    label.SetText(table.At(static_cast<int>(effective), _textID));
    // Recorded after both writes, so the revision already counts them, and not reached when At
    // throws.
    _rendered = { &label, label.Revision(), _textID, _type, effective, current };
}

void TranslatedText::Describe(engine::ClassTable<TranslatedText>& table) {
    table.Inherit<Translator>()
        .Field("textID", &TranslatedText::_textID)
        .Field("type", &TranslatedText::_type);
}
