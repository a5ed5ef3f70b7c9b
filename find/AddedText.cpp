/*
 * Puts one word of the find table on the label beside it. OnCreate resolves the key's name once,
 * so Show, which runs every frame, only has to compare languages and sets the text when the
 * language has changed.
 */
#include "find/AddedText.h"

#include "find/BookFinder.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneError.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

void AddedText::OnCreate() {
    std::optional<FindTexts::Key> key = FindTexts::KeyNamed(_key);
    if (!key)
        throw engine::SceneError(Owner().Path() + ": AddedText.key: \"" + _key +
                                 "\" is no word of find/Texts.json (" + FindTexts::KeyNames() + ")");
    _resolved = *key;
}

void AddedText::Show() {
    int language = static_cast<int>(Translator::Language(GetScene()));
    if (language == _shownLanguage || language < 0 || language > 2)
        return;
    // Noted before the label is looked up, so a node without one is not searched again until the
    // language changes.
    _shownLanguage = language;
    if (auto* label = GetComponent<engine::TextLabel>())
        label->SetText(BookFinder::For(GetScene()).Texts().Get(_resolved, language));
}

void AddedText::Describe(engine::ClassTable<AddedText>& table) { table.Field("key", &AddedText::_key); }
