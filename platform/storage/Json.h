#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// JSON text without any white space, keys in the order the object holds them, UTF-8 kept
// as is (not escaped). Throws nlohmann::json::type_error for strings that are not UTF-8.
std::string ToCompactJson(const nlohmann::ordered_json& value);

// Parses one JSON value (surrounding white space allowed, nothing else after it); keys keep
// the order of the text. Throws std::runtime_error naming `origin` and the position for
// malformed text.
nlohmann::ordered_json ParseJson(std::string_view text, std::string_view origin = "JSON text");

} // namespace engine
