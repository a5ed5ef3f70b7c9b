/*
 * Loads a table of words by key and language, and turns keys into names and back. A key's enum
 * value doubles as its row index: the same Names order is handed to the JSON reader, searched by
 * KeyNamed and assumed by Get.
 */
#include "find/FindTexts.h"

#include "find/PageReferences.h"

namespace {

using Key = FindTexts::Key;

// Pairs each enumerator with its name in the JSON; a new Key needs an entry here as well.
constexpr WordKey<Key> Keys[] = {
    { Key::Contents, "contents" },         { Key::Search, "search" },
    { Key::Placeholder, "placeholder" },   { Key::NothingFound, "nothingFound" },
    { Key::PalochkaHint, "palochkaHint" }, { Key::NextSection, "nextSection" },
    { Key::ToContents, "toContents" },     { Key::BookTile, "bookTile" },
    { Key::SavedTile, "savedTile" },       { Key::FoldTranscription, "foldTranscription" },
    { Key::FoldIngush, "foldIngush" },     { Key::FoldChechen, "foldChechen" },
    { Key::FoldRussian, "foldRussian" },   { Key::TranscriptionKey, "transcriptionKey" },
    { Key::Continue, "continue" },
};
constexpr auto Names = WordKeyNames(Keys);

} // namespace

FindTexts FindTexts::FromJson(const std::string& text, const std::string& origin) {
    FindTexts out;
    out._words = WordTable::FromJson<ReferencesError>(text, origin, Names);
    return out;
}

std::optional<FindTexts::Key> FindTexts::KeyNamed(std::string_view name) {
    // The position of the match is cast straight to a Key: "search" stands at 1, which is
    // Key::Search.
    for (std::size_t key = 0; key < std::size(Names); ++key) {
        if (name == Names[key])
            return static_cast<Key>(key);
    }
    return std::nullopt;
}

std::string FindTexts::KeyNames() {
    std::string names;
    for (const char* name : Names)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

const std::string& FindTexts::Get(Key key, int language) const {
    return _words.Get(static_cast<std::size_t>(key), language);
}
