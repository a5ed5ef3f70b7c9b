/*
 * Reads the key's JSON into rows of three texts, checking each value before it is taken. Wrong
 * content ends in a ReferencesError whose message is built up on the way down, from the origin to
 * the group, the sign and the language. The key is returned only once all of it has been read, so
 * a caller gets a complete key or an exception.
 */
#include "find/TranscriptionKey.h"

#include "find/PageReferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// The order sets the language index in a Row, and the count must match the Row's three places.
constexpr const char* Rows[] = { "Ingush", "Chechen", "Russian" };

TranscriptionKey::Row ReadRow(const nlohmann::json& object, const std::string& where) {
    TranscriptionKey::Row row;
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        // A value that is no object and a missing language both become null here and fail the next
        // check with the same message; value() on a non-object would throw the JSON library's own
        // error instead.
        const auto& cell = object.is_object() ? object.value(Rows[i], nlohmann::json()) : nlohmann::json();
        if (!cell.is_string() || cell.get<std::string>().empty())
            throw ReferencesError(fmt::format("{}: no text for {}", where, Rows[i]));
        row.at(i) = cell.get<std::string>();
    }
    return row;
}

// Returns a reference into the object, so the parsed root must outlive it. The contains check must
// come first, as [] on a const object requires the name to exist.
const nlohmann::json& Member(const nlohmann::json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name))
        throw ReferencesError(fmt::format("{}: \"{}\" is missing", where, name));
    return object[name];
}

} // namespace

TranscriptionKey TranscriptionKey::FromJson(const std::string& text, const std::string& origin) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check reports together with a root that is no object.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw ReferencesError(origin + ": expected an object with the intro and the groups of signs");
    TranscriptionKey key;
    key._intro = ReadRow(Member(root, "intro", origin), origin + ": intro");
    const nlohmann::json& groups = Member(root, "groups", origin);
    if (!groups.is_array() || groups.empty())
        throw ReferencesError(origin + ": \"groups\" must be a list of groups");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // Groups and signs are counted from 0 in messages, as in "group 0 sign 2".
        std::string where = fmt::format("{}: group {}", origin, g);
        Group group { ReadRow(Member(groups[g], "title", where), where + " title"),
                      ReadRow(Member(groups[g], "text", where), where + " text"),
                      {} };
        const nlohmann::json& signs = Member(groups[g], "signs", where);
        // An empty list of signs is accepted, unlike an empty list of groups.
        if (!signs.is_array())
            throw ReferencesError(where + ": \"signs\" must be a list");
        for (std::size_t s = 0; s < signs.size(); ++s) {
            std::string at = fmt::format("{} sign {}", where, s);
            const nlohmann::json& name = Member(signs[s], "name", at);
            if (!name.is_string())
                throw ReferencesError(at + ": \"name\" must be a text");
            group.signs.push_back(Sign { name.get<std::string>(), ReadRow(Member(signs[s], "sign", at), at),
                                         ReadRow(Member(signs[s], "example", at), at + " example") });
        }
        key._groups.push_back(std::move(group));
    }
    return key;
}
