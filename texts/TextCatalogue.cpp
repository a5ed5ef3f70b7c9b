/*
 * Reads the catalogue's tables from their JSON files and answers lookups by language and text ID.
 * Load calls LoadTable once per table, which checks from the outside in: a readable file, valid
 * JSON, the right table name, then each row and its cells. The first fault throws CatalogueError,
 * so a caller gets a catalogue with all its tables filled or none at all.
 */
#include "texts/TextCatalogue.h"
#include "platform/storage/InputExcerpt.h"
#include "platform/storage/Json.h"

#include "platform/storage/ContentFile.h"
#include "platform/storage/ContentJson.h"

#include <nlohmann/json.hpp>

#include <optional>

const std::string& TextTable::At(int language, int id) const {
    // Languages::Null is 3, equal to RowCount, so it is refused here like any other index outside
    // 0-2.
    if (language < 0 || language >= RowCount)
        throw std::out_of_range("language " + std::to_string(language) + " is not a row of table " + _name);
    const auto& row = _rows[static_cast<std::size_t>(language)];
    // A default-constructed table has empty rows, so every ID fails here.
    if (id < 0 || id >= static_cast<int>(row.size()))
        throw std::out_of_range("text ID " + std::to_string(id) + " is outside table " + _name + " (" +
                                std::to_string(row.size()) + " columns)");
    return row[static_cast<std::size_t>(id)];
}

namespace {

// The file's table, each row checked for its width and for empty cells.
TextTable LoadTable(const std::filesystem::path& file, const std::string& name, int columns) {
    // Every call throws, so the code after a check may rely on it, as the dereferences of text and
    // read do.
    auto fail = [&](const std::string& what) {
        throw CatalogueError(file.string() + ": table " + name + ": " + what);
    };
    std::optional<std::string> text = engine::ReadContentFile(file);
    if (!text)
        fail("cannot open the file");
    // Still empty after the parse when the text nests too deep; a syntax error arrives as an
    // exception instead, which keeps the two messages apart.
    std::optional<nlohmann::json> read;
    try {
        read = engine::ParseContentJsonWithin<nlohmann::json>(*text, engine::MaxJsonNesting);
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors, and numbers past a double (out_of_range) alike.
        fail(std::string("not valid JSON: ") + engine::Excerpt(error.what()));
    }
    if (!read)
        fail("nests deeper than " + std::to_string(engine::MaxJsonNesting) + " levels");
    nlohmann::json json = std::move(*read);
    if (!json.is_object())
        fail("expected an object with the rows Ingush, Chechen and Russian");
    auto table = json.find("table");
    // The type test must come before get_ref, which throws when the value is not a string.
    // Comparing the name catches a file stored under another table's name.
    if (table == json.end() || !table->is_string() || table->get_ref<const std::string&>() != name)
        fail("the file names table " +
             (table == json.end() ? std::string("''") : engine::Excerpt(table->dump())));

    std::array<std::vector<std::string>, TextTable::RowCount> rows;
    for (int r = 0; r < TextTable::RowCount; ++r) {
        const char* rowName = TextCatalogue::RowNames[static_cast<std::size_t>(r)];
        // contains comes first because operator[] on a non-const object would insert a null for an
        // absent key.
        if (!json.contains(rowName) || !json[rowName].is_array())
            fail(std::string("row ") + rowName + " is missing");
        const auto& row = json[rowName];
        if (static_cast<int>(row.size()) != columns)
            fail(std::string("row ") + rowName + " has " + std::to_string(row.size()) + " cells, expected " +
                 std::to_string(columns));
        for (int c = 0; c < columns; ++c) {
            const auto& cell = row[static_cast<std::size_t>(c)];
            // Columns count from 0 in the message: the fourth cell of the second row is "cell
            // [Chechen, 3]".
            std::string where = std::string("cell [") + rowName + ", " + std::to_string(c) + "]";
            if (!cell.is_string())
                fail(where + " is not a string");
            if (cell.get_ref<const std::string&>().empty())
                fail(where + " is empty");
            rows[static_cast<std::size_t>(r)].push_back(cell.get<std::string>());
        }
    }
    return TextTable(name, std::move(rows));
}

} // namespace

TextCatalogue TextCatalogue::Load(const std::filesystem::path& folder) {
    TextCatalogue catalogue;
    for (std::size_t t = 0; t < TableCount; ++t) {
        std::string name = TableNames[t];
        // The three arrays share one index: t = 4 reads Other.json and expects 2 cells in each
        // row.
        catalogue._tables[t] = LoadTable(folder / (name + ".json"), name, ColumnCounts[t]);
    }
    return catalogue;
}
