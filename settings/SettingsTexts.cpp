#include "settings/SettingsTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Key = SettingsTexts::Key;

struct KeyName {
    Key key;
    const char* name;
};

constexpr KeyName Keys[] = {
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

constexpr const char* Rows[] = { "Ingush", "Chechen", "Russian" };

} // namespace

SettingsTexts SettingsTexts::FromJson(const std::string& text, const std::string& origin) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw SettingsContentError(
            fmt::format("{}: expected an object with the rows Ingush, Chechen and Russian", origin));
    SettingsTexts out;
    for (std::size_t row = 0; row < std::size(Rows); ++row) {
        const char* rowName = Rows[row];
        if (!root.contains(rowName) || !root[rowName].is_object())
            throw SettingsContentError(fmt::format("{}: row \"{}\" is missing", origin, rowName));
        for (const KeyName& key : Keys) {
            const auto& cell = root[rowName].value(key.name, nlohmann::json());
            if (!cell.is_string() || cell.get<std::string>().empty())
                throw SettingsContentError(
                    fmt::format("{}: row \"{}\" has no text \"{}\"", origin, rowName, key.name));
            out._rows.at(row)[key.key] = cell.get<std::string>();
        }
    }
    return out;
}

const std::string& SettingsTexts::Get(Key key, int language) const {
    return _rows.at(static_cast<std::size_t>(language)).at(key);
}
