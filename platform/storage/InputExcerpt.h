#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// What an error message may quote of its input (a script line, a value of the scene, a
// stored record): a reader needs the start to recognise it, and a 10 MB line would drown the
// message and the log.
inline constexpr std::size_t ExcerptBytes { 200 };

// `input` whole when it is at most `limit` bytes; else its first bytes up to `limit`, cut
// before a UTF-8 character that would not fit, then "…" and the full size in bytes.
std::string Excerpt(std::string_view input, std::size_t limit = ExcerptBytes);

} // namespace engine
