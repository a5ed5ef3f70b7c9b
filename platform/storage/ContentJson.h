#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

// The value `J::parse(text)` gives, for the content files read at every start (the scene
// description, the text catalogue): simdjson reads well-formed text several times faster
// than the JSON library's own parser, and the value is then copied into the library's form
// that the loaders read. Text simdjson refuses (a syntax error, a number past its range, a
// lone surrogate ...) is parsed again by `J::parse`, so every fault throws the library's own
// exception with its own message, as before. The one difference: "-0" is an unsigned zero.
// Callers bound the nesting first (NestsDeeperThan), as for `J::parse`, or call the next one.
template <class J> J ParseContentJson(std::string_view text);

// As ParseContentJson with the nesting bound in the same reading: nothing when the text
// nests deeper than `limit` levels (NestsDeeperThan), whether or not it is well-formed. The
// fast parser keeps to the bound as it reads, so well-formed content is not scanned twice.
template <class J> std::optional<J> ParseContentJsonWithin(std::string_view text, int limit);

extern template nlohmann::json ParseContentJson<nlohmann::json>(std::string_view);
extern template nlohmann::ordered_json ParseContentJson<nlohmann::ordered_json>(std::string_view);
extern template std::optional<nlohmann::json> ParseContentJsonWithin<nlohmann::json>(std::string_view, int);
extern template std::optional<nlohmann::ordered_json>
ParseContentJsonWithin<nlohmann::ordered_json>(std::string_view, int);

} // namespace engine
