#include "find/Fragment.h"

#include "platform/text/Graphemes.h"

#include <algorithm>

namespace {

constexpr std::string_view Ellipsis { "\u2026" };

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// `count` code points back from `offset`, never inside a UTF-8 sequence.
std::size_t CodePointsBack(std::string_view text, std::size_t offset, std::size_t count) {
    while (offset > 0 && count > 0) {
        --offset;
        while (offset > 0 && IsContinuationByte(text[offset]))
            --offset;
        --count;
    }
    return offset;
}

std::size_t CodePointsOn(std::string_view text, std::size_t offset, std::size_t count) {
    while (offset < text.size() && count > 0) {
        ++offset;
        while (offset < text.size() && IsContinuationByte(text[offset]))
            ++offset;
        --count;
    }
    return offset;
}

bool IsBreak(char c) { return c == ' ' || c == '\n'; }

// The start of a word at or after `from` and before `limit`, or `from` itself when the
// words there are longer than the window (then at the next whole character).
std::size_t StartAtWord(std::string_view text, std::size_t from, std::size_t limit) {
    // Besides keeping the whole start, this guards text[i - 1] below.
    if (from == 0)
        return 0;
    for (std::size_t i = from; i < limit; ++i) {
        if (IsBreak(text[i - 1]) && !IsBreak(text[i]))
            return i;
    }
    // The next boundary may lie past the match's beginning, which is why Around limits the result
    // again.
    return engine::text::NextClusterBoundary(text, engine::text::ClusterBoundaryAtOrBefore(text, from));
}

std::size_t EndAtWord(std::string_view text, std::size_t to, std::size_t limit) {
    if (to >= text.size())
        return text.size();
    for (std::size_t i = to; i > limit; --i) {
        if (IsBreak(text[i]))
            return i;
    }
    return engine::text::ClusterBoundaryAtOrBefore(text, to);
}

// Ends a cut text with the ellipsis, dropping the spaces, the punctuation and the dashes that
// ended its last word; nothing before `keep` (the lit match) goes.
void EndWithEllipsis(std::string& text, std::size_t keep) {
    constexpr std::string_view Dashes[] = { "\u2014", "\u2013" };
    for (;;) {
        if (text.size() > keep && std::string_view(" ,;:.-").find(text.back()) != std::string_view::npos) {
            text.pop_back();
            continue;
        }
        auto dash = std::find_if(std::begin(Dashes), std::end(Dashes), [&](std::string_view d) {
            return text.size() >= keep + d.size() && std::string_view(text).ends_with(d);
        });
        if (dash == std::end(Dashes))
            break;
        text.resize(text.size() - dash->size());
    }
    text += Ellipsis;
}

// One byte is replaced by one byte, so the match keeps its length.
void AppendFlat(std::string& out, std::string_view text) {
    for (char c : text)
        out += c == '\n' ? ' ' : c;
}

} // namespace

Fragment Fragment::Around(std::string_view source, std::size_t matchBegin, std::size_t matchEnd,
                          std::size_t around) {
    matchEnd = std::min(matchEnd, source.size());
    matchBegin = std::min(matchBegin, matchEnd);
    std::size_t from = StartAtWord(source, CodePointsBack(source, matchBegin, around), matchBegin);
    std::size_t to = EndAtWord(source, CodePointsOn(source, matchEnd, around), matchEnd);
    from = std::min(from, matchBegin);
    to = std::max(to, matchEnd);

    Fragment out;
    if (from > 0)
        out.text += Ellipsis;
    AppendFlat(out.text, source.substr(from, matchBegin - from));
    out.litBegin = out.text.size();
    AppendFlat(out.text, source.substr(matchBegin, matchEnd - matchBegin));
    out.litEnd = out.text.size();
    AppendFlat(out.text, source.substr(matchEnd, to - matchEnd));
    if (to < source.size())
        EndWithEllipsis(out.text, out.litEnd);
    return out;
}

std::string OpeningWords(std::string_view source, int words) {
    std::size_t end = 0;
    int counted = 0;
    while (end < source.size() && counted < words) {
        while (end < source.size() && IsBreak(source[end]))
            ++end;
        while (end < source.size() && !IsBreak(source[end]))
            ++end;
        ++counted;
    }
    std::string out;
    // Whatever is left after the words is only breaks: the text is shown whole.
    bool more = source.find_first_not_of(" \n", end) != std::string_view::npos;
    AppendFlat(out, source.substr(0, more ? end : source.size()));
    if (more)
        EndWithEllipsis(out, 0);
    return out;
}
