/*
 * Turns JSON text into three rows of words stored by position, so that a lookup needs two numbers
 * and no key names.
 */
#include "texts/WordTable.h"

#include "texts/TextCatalogue.h"

#include <nlohmann/json.hpp>

std::variant<WordTable, std::string> WordTable::Read(const std::string& text, const std::string& origin,
                                                     std::span<const char* const> keyNames) {
    // With false as the last argument a syntax error does not throw but gives a discarded value,
    // tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return origin + ": expected an object with the rows Ingush, Chechen and Russian";
    WordTable out;
    for (std::size_t row = 0; row < out._rows.size(); ++row) {
        const std::string rowName = TextCatalogue::RowNames.at(row);
        auto found = root.find(rowName);
        if (found == root.end() || !found->is_object())
            return origin + ": row \"" + rowName + "\" is missing";
        for (const char* key : keyNames) {
            auto cell = found->find(key);
            if (cell == found->end() || !cell->is_string() || cell->get_ref<const std::string&>().empty())
                return origin + ": row \"" + rowName + "\" has no text \"" + key + "\"";
            // Cells follow the order of keyNames, not of the JSON: the third name lands at index 2
            // in each row. Keys not in the list are ignored.
            out._rows.at(row).push_back(cell->get<std::string>());
        }
    }
    return out;
}

const std::string& WordTable::Get(std::size_t key, int language) const {
    // The cast turns -1 into a huge index, so at() throws for it just as for 3.
    return _rows.at(static_cast<std::size_t>(language)).at(key);
}
