#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A catalogue that fails its checks: the message names the file, the table and the cell.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One table of the catalogue: 3 rows (languages) by N columns (text IDs).
class TextTable {
public:
    static constexpr int RowCount { 3 };

    TextTable() = default;
    TextTable(std::string name, std::array<std::vector<std::string>, RowCount> rows)
        : _name(std::move(name)), _rows(std::move(rows)) {}

    const std::string& Name() const { return _name; }
    int ColumnCount() const { return static_cast<int>(_rows[0].size()); }
    // Table[language, id]; throws std::out_of_range for either index outside the table.
    const std::string& At(int language, int id) const;

private:
    std::string _name;
    std::array<std::vector<std::string>, RowCount> _rows;
};

// The five tables, indexed by block type: Button, Transcription, Foreign, Russian, Other.
class TextCatalogue {
public:
    static constexpr int TableCount { 5 };
    // Column counts the tables must have, in block-type order.
    static constexpr std::array<int, TableCount> ColumnCounts { 10, 58, 58, 58, 2 };
    static constexpr std::array<const char*, TableCount> TableNames { "Button", "Transcription", "Foreign",
                                                                      "Russian", "Other" };
    static constexpr std::array<const char*, TextTable::RowCount> RowNames { "Ingush", "Chechen", "Russian" };

    // Reads <folder>/<TableName>.json for every table and checks dimensions and cells.
    static TextCatalogue Load(const std::filesystem::path& folder);

    // Throws std::out_of_range for a block type outside 0-4.
    const TextTable& Table(int blockType) const { return _tables.at(static_cast<std::size_t>(blockType)); }
    const std::string& At(int blockType, int language, int id) const {
        return Table(blockType).At(language, id);
    }

private:
    std::array<TextTable, TableCount> _tables;
};
