#include "find/FindTexts.h"

#include "find/PageReferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

struct KeyName {
    FindTexts::Key key;
    const char* name;
};

constexpr KeyName Keys[] = {
    { FindTexts::Key::Contents, "contents" },
    { FindTexts::Key::Search, "search" },
    { FindTexts::Key::Placeholder, "placeholder" },
    { FindTexts::Key::NothingFound, "nothingFound" },
    { FindTexts::Key::PalochkaHint, "palochkaHint" },
    { FindTexts::Key::NextSection, "nextSection" },
    { FindTexts::Key::ToContents, "toContents" },
    { FindTexts::Key::BookTile, "bookTile" },
    { FindTexts::Key::SavedTile, "savedTile" },
    { FindTexts::Key::FoldTranscription, "foldTranscription" },
    { FindTexts::Key::FoldIngush, "foldIngush" },
    { FindTexts::Key::FoldChechen, "foldChechen" },
    { FindTexts::Key::FoldRussian, "foldRussian" },
    { FindTexts::Key::TranscriptionKey, "transcriptionKey" },
};

constexpr const char* Rows[] = { "Ingush", "Chechen", "Russian" };

} // namespace

FindTexts FindTexts::FromJson(const std::string& text, const std::string& origin) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw ReferencesError(
            fmt::format("{}: expected an object with the rows Ingush, Chechen and Russian", origin));
    FindTexts out;
    for (std::size_t row = 0; row < std::size(Rows); ++row) {
        const char* rowName = Rows[row];
        if (!root.contains(rowName) || !root[rowName].is_object())
            throw ReferencesError(fmt::format("{}: row \"{}\" is missing", origin, rowName));
        for (const KeyName& key : Keys) {
            const auto& cell = root[rowName].value(key.name, nlohmann::json());
            if (!cell.is_string() || cell.get<std::string>().empty())
                throw ReferencesError(
                    fmt::format("{}: row \"{}\" has no text \"{}\"", origin, rowName, key.name));
            out._rows.at(row)[key.key] = cell.get<std::string>();
        }
    }
    return out;
}

std::optional<FindTexts::Key> FindTexts::KeyNamed(std::string_view name) {
    for (const KeyName& key : Keys) {
        if (name == key.name)
            return key.key;
    }
    return std::nullopt;
}

std::string FindTexts::KeyNames() {
    std::string names;
    for (const KeyName& key : Keys)
        names += (names.empty() ? "" : ", ") + std::string(key.name);
    return names;
}

const std::string& FindTexts::Get(Key key, int language) const {
    return _rows.at(static_cast<std::size_t>(language)).at(key);
}
