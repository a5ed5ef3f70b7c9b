#pragma once

#include "texts/WordTable.h"

#include <stdexcept>
#include <string>

// The words of the settings screen and its About part, in the three languages: a table of our
// own (content/settings/Texts.json) beside the catalogue, whose tables stay as they are.
class SettingsTexts {
public:
    static constexpr const char* ContentPath { "settings/Texts.json" };
    enum class Key {
        Title,
        Language,
        TextSize,
        Preview,
        Theme,
        Light,
        Dark,
        Recitation,
        Speed,
        Repeat,
        About,
        Version,
        ArabicTitle,
        ArabicBody,
        FontTitle,
        FontBody,
        RecitationTitle,
        RecitationBody,
        TranslationsTitle,
        TranslationsBody,
        ForeignAwaiting,
        ForeignReviewed,
        RussianAwaiting,
        RussianReviewed,
        TranscriptionTitle,
        TranscriptionBody,
        TranscriptionsAwaiting,
        TranscriptionsReviewed,
        InterfaceTitle,
        InterfaceAwaiting,
        InterfaceReviewed,
        IconsTitle,
        IconsBody,
    };

    // Throws SettingsContentError naming the file, the row and the key that is missing.
    static SettingsTexts FromJson(const std::string& text, const std::string& origin);

    // `language` 0 Ingush, 1 Chechen, 2 Russian; throws std::out_of_range for another.
    const std::string& Get(Key key, int language) const;

private:
    WordTable _words;
};

// A content file of the settings screen that cannot be used, with the file and what is wrong.
class SettingsContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
