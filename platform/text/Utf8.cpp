/*
 * Converts between UTF-8 and code points through utf8proc, putting U+FFFD in place of what cannot
 * be converted.
 */
#include "platform/text/Utf8.h"

#include <utf8proc.h>

#include <array>

namespace engine::text {

char32_t DecodeAt(std::string_view text, std::size_t offset, std::size_t& length) {
    utf8proc_int32_t codePoint = 0;
    // The offset must not exceed the size of the text: the remaining length would turn negative,
    // which lifts utf8proc's limit on how far it reads.
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset);
    utf8proc_ssize_t read =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
    if (read <= 0) {
        length = 1;
        return ReplacementCharacter;
    }
    length = static_cast<std::size_t>(read);
    return static_cast<char32_t>(codePoint);
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    std::array<utf8proc_uint8_t, 4> bytes {};
    utf8proc_ssize_t written = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    if (written <= 0) {
        // Goes one level deep at most, since U+FFFD itself encodes without error.
        AppendUtf8(out, ReplacementCharacter);
        return;
    }
    out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(written));
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

} // namespace engine::text
