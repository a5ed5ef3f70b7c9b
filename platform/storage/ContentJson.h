#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

// The value `J::parse(text)` gives, for the content files read at every start (the scene
// description, the text catalogue): simdjson reads well-formed text several times faster
// than the JSON library's own parser, and the value is then copied into the library's form
// that the loaders read. Text simdjson refuses (a syntax error, a number past its range, a
// lone surrogate ...) is parsed again by `J::parse`, so every fault throws the library's own
// exception with its own message, as before. The one difference: "-0" is an unsigned zero.
// Callers bound the nesting first (NestsDeeperThan), as for `J::parse`.
template <class J> J ParseContentJson(std::string_view text);

extern template nlohmann::json ParseContentJson<nlohmann::json>(std::string_view);
extern template nlohmann::ordered_json ParseContentJson<nlohmann::ordered_json>(std::string_view);

} // namespace engine
