#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A table of words of our own beside the catalogue (content/find/Texts.json,
// content/settings/Texts.json): an object with the rows Ingush, Chechen and Russian, each giving
// every key a text that is not empty. Keys are numbers 0 to N-1, named by the caller's list.
class WordTable {
public:
    // The table, or the line that says what is wrong: the origin, then the row and the key.
    static std::variant<WordTable, std::string> Read(const std::string& text, const std::string& origin,
                                                     std::span<const char* const> keyNames);
    // Read, throwing the caller's own error (a runtime_error made from the line).
    template <class Error>
    static WordTable FromJson(const std::string& text, const std::string& origin,
                              std::span<const char* const> keyNames) {
        std::variant<WordTable, std::string> read = Read(text, origin, keyNames);
        if (const std::string* fault = std::get_if<std::string>(&read))
            throw Error(*fault);
        return std::get<WordTable>(std::move(read));
    }

    // `language` 0 Ingush, 1 Chechen, 2 Russian; throws std::out_of_range for another, or for
    // a key past the list the table was read with.
    const std::string& Get(std::size_t key, int language) const;

private:
    std::array<std::vector<std::string>, 3> _rows;
};

// A key of a table and its name there, for a list written as pairs so that each name stands
// beside its key.
template <class Key> struct WordKey {
    Key key;
    const char* name;
};

// The names of a list of pairs, for Read; a list whose keys are not 0, 1, 2 ... in its order
// does not compile.
template <class Key, std::size_t N>
consteval std::array<const char*, N> WordKeyNames(const WordKey<Key> (&keys)[N]) {
    std::array<const char*, N> names {};
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(keys[i].key) != i)
            throw "the keys of a word table must be listed in their order";
        names[i] = keys[i].name;
    }
    return names;
}
