#include "platform/text/Graphemes.h"

#include "platform/text/Utf8.h"

#include <utf8proc.h>

#include <algorithm>

namespace engine::text {

std::size_t NextClusterBoundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    std::size_t length = 0;
    char32_t previous = DecodeAt(text, offset, length);
    bool malformed = previous == ReplacementCharacter && length == 1;
    std::size_t at = offset + length;
    utf8proc_int32_t state = 0;
    while (at < text.size() && !malformed) {
        char32_t next = DecodeAt(text, at, length);
        if (next == ReplacementCharacter && length == 1)
            break;
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous),
                                             static_cast<utf8proc_int32_t>(next), &state))
            break;
        previous = next;
        at += length;
    }
    return at;
}

std::size_t ClusterBoundaryAtOrBefore(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    // Clusters are found from the start: a boundary depends on what comes before it (a run
    // of regional indicators pairs up from its first one). Texts in a field are short.
    std::size_t at = 0;
    while (at < offset) {
        std::size_t next = NextClusterBoundary(text, at);
        if (next > offset)
            return at;
        at = next;
    }
    return at;
}

std::size_t PreviousClusterBoundary(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == 0)
        return 0;
    return ClusterBoundaryAtOrBefore(text, offset - 1);
}

} // namespace engine::text
