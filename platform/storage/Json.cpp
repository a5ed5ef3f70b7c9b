/*
 * Wraps the JSON library for writing and parsing, with a bracket scan ahead of the parser; the
 * library's parse failures come out as std::runtime_error with a shortened message.
 */
#include "platform/storage/Json.h"
#include "platform/storage/InputExcerpt.h"

#include <stdexcept>

namespace engine {

std::string ToCompactJson(const nlohmann::ordered_json& value) { return value.dump(); }

bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside strings do not count: in "a\"[" the escaped quote keeps the string open,
        // so the bracket is skipped.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, [[1]] passes and [[[1]]] stops at the third bracket.
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

nlohmann::ordered_json ParseJson(std::string_view text, std::string_view origin) {
    if (NestsDeeperThan(text, MaxJsonNesting))
        throw std::runtime_error(std::string(origin) + " nests deeper than " +
                                 std::to_string(MaxJsonNesting) + " levels");
    // parse_error derives from exception, so its handler has to come first to be reached.
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(std::string(origin) + " is not valid JSON: " + Excerpt(error.what()));
    } catch (const nlohmann::json::exception& error) {
        // A number past a double's range is well-formed text the library still refuses.
        throw std::runtime_error(std::string(origin) + " cannot be read: " + Excerpt(error.what()));
    }
}

} // namespace engine
