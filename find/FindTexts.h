#pragma once

#include "texts/WordTable.h"

#include <optional>
#include <string>
#include <string_view>

// The words the contents, the search and the ways of finding one's place add (the start
// screen's tiles and its continue control, the fold rows' names, the transcription's key), in the three
// languages: a table of our own (content/find/Texts.json) beside the catalogue, whose tables stay as they
// are.
class FindTexts {
public:
    static constexpr const char* ContentPath { "find/Texts.json" };
    enum class Key {
        Contents,
        Search,
        Placeholder,
        NothingFound,
        PalochkaHint,
        NextSection,
        ToContents,
        BookTile,
        SavedTile,
        FoldTranscription,
        FoldIngush,
        FoldChechen,
        FoldRussian,
        TranscriptionKey,
        Continue,
    };

    // The key a scene description names ("bookTile"); nothing for a name the table lacks.
    static std::optional<Key> KeyNamed(std::string_view name);
    // Every name, for an error that lists them.
    static std::string KeyNames();

    // Throws ReferencesError naming the file, the row and the key that is missing.
    static FindTexts FromJson(const std::string& text, const std::string& origin);

    // `language` 0 Ingush, 1 Chechen, 2 Russian; throws std::out_of_range for another.
    const std::string& Get(Key key, int language) const;

private:
    WordTable _words;
};
