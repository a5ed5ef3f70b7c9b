/*
 * Maps the settings screen's word keys to the row names of its JSON table and reads the words back
 * by key and language. FromJson hands the text and Names to WordTable, which does the parsing; Get
 * then uses the key's enum value as the row number. A new word therefore needs an enumerator, an
 * entry in Keys and a row in the content file.
 */
#include "settings/SettingsTexts.h"

namespace {

using Key = SettingsTexts::Key;

// Entries stand in the enum's order, since Get finds rows by number: Key::Theme is 4, and "theme"
// is the fifth entry.
constexpr WordKey<Key> Keys[] = {
    { Key::Title, "title" },
    { Key::Language, "language" },
    { Key::TextSize, "textSize" },
    { Key::Preview, "preview" },
    { Key::Theme, "theme" },
    { Key::Light, "light" },
    { Key::Dark, "dark" },
    { Key::Recitation, "recitation" },
    { Key::Speed, "speed" },
    { Key::Repeat, "repeat" },
    { Key::About, "about" },
    { Key::Version, "version" },
    { Key::ArabicTitle, "arabicTitle" },
    { Key::ArabicBody, "arabicBody" },
    { Key::FontTitle, "fontTitle" },
    { Key::FontBody, "fontBody" },
    { Key::RecitationTitle, "recitationTitle" },
    { Key::RecitationBody, "recitationBody" },
    { Key::TranslationsTitle, "translationsTitle" },
    { Key::TranslationsBody, "translationsBody" },
    { Key::ForeignAwaiting, "foreignAwaiting" },
    { Key::ForeignReviewed, "foreignReviewed" },
    { Key::RussianAwaiting, "russianAwaiting" },
    { Key::RussianReviewed, "russianReviewed" },
    { Key::TranscriptionTitle, "transcriptionTitle" },
    { Key::TranscriptionBody, "transcriptionBody" },
    { Key::TranscriptionsAwaiting, "transcriptionsAwaiting" },
    { Key::TranscriptionsReviewed, "transcriptionsReviewed" },
    { Key::InterfaceTitle, "interfaceTitle" },
    { Key::InterfaceAwaiting, "interfaceAwaiting" },
    { Key::InterfaceReviewed, "interfaceReviewed" },
    { Key::IconsTitle, "iconsTitle" },
    { Key::IconsBody, "iconsBody" },
};

constexpr auto Names = WordKeyNames(Keys);

} // namespace

SettingsTexts SettingsTexts::FromJson(const std::string& text, const std::string& origin) {
    SettingsTexts out;
    out._words = WordTable::FromJson<SettingsContentError>(text, origin, Names);
    return out;
}

const std::string& SettingsTexts::Get(Key key, int language) const {
    return _words.Get(static_cast<std::size_t>(key), language);
}
