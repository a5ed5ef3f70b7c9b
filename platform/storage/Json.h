#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// JSON text without any white space, keys in the order the object holds them, UTF-8 kept
// as is (not escaped). Throws nlohmann::json::type_error for strings that are not UTF-8.
std::string ToCompactJson(const nlohmann::ordered_json& value);

// Deeper than any file the app reads needs (the scene nests about 20 levels); far below what
// the JSON library's recursive walks (destroying, dumping, comparing) survive on a thread's
// stack.
inline constexpr int MaxJsonNesting { 256 };

// True when arrays and objects in `text` nest more than `limit` levels deep: a scan of the
// brackets outside strings, to run before parsing, since a value too deep to parse safely is
// also too deep to destroy.
bool NestsDeeperThan(std::string_view text, int limit);

// Parses one JSON value (surrounding white space allowed, nothing else after it); keys keep
// the order of the text. Throws std::runtime_error naming `origin` and the position for
// malformed text or text that nests deeper than MaxJsonNesting.
nlohmann::ordered_json ParseJson(std::string_view text, std::string_view origin = "JSON text");

} // namespace engine
