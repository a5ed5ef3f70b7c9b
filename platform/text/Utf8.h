#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// U+FFFD: what a malformed byte decodes to.
inline constexpr char32_t ReplacementCharacter { 0xFFFD };

// The code point that starts at `offset` and its byte length (at least 1). A malformed or
// cut-off sequence decodes as one replacement character one byte long, so a walk over broken
// text always moves on and never reads past the end.
char32_t DecodeAt(std::string_view text, std::size_t offset, std::size_t& length);

void AppendUtf8(std::string& out, char32_t codePoint);
std::string ToUtf8(std::u32string_view text);

} // namespace engine::text
