#pragma once

#include "texts/Translator.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class TextLabel;
}

// One text label bound to one catalogue entry: the table of its type, the column of its
// ID, the row of its saved language (or of the current language while that is Null).
class TranslatedText : public Translator {
public:
    TranslatedText() = default;
    // Leaves the registry, which holds no element after it is freed.
    ~TranslatedText() override;
    TranslatedText(const TranslatedText&) = delete;
    TranslatedText& operator=(const TranslatedText&) = delete;

    int ID() const { return _textID; }
    // Stores the ID, then re-renders every registered text.
    void SetID(int id);
    Languages SavedLanguage() const { return _savedLanguage; }
    // Takes effect at the next pass; writing it renders nothing.
    void SetSavedLanguage(Languages language) {
        _savedLanguage = language;
        Touch(*this);
    }
    BlockType Type() const { return _type; }
    engine::TextLabel* TextBox() const;
    // The label's current text, read or written directly, bypassing the catalogue; a written
    // text lasts until the next pass.
    std::string Text() const;
    void SetText(std::string_view text);

    static void Describe(engine::ClassTable<TranslatedText>& table);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    friend class Translator;
    void Render(Languages current, const TextCatalogue& texts);

    static constexpr std::size_t Unregistered { static_cast<std::size_t>(-1) };
    std::size_t _registryIndex { Unregistered };
    int _textID { 0 };
    BlockType _type { BlockType::Button };
    engine::Ref<engine::TextLabel> _text;
    Languages _savedLanguage { Languages::Null };

    // What the last completed render wrote, and the label's revision right after it: while
    // all of it stands, a render would write the same text and size again, so it returns.
    struct Rendered {
        const engine::TextLabel* label { nullptr };
        unsigned revision { 0 };
        int id { 0 };
        BlockType type { BlockType::Button };
        Languages effective { Languages::Null };
        Languages current { Languages::Null };
    };
    Rendered _rendered;
};
