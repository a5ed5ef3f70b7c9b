#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// A text folded for forgiving search, with the way back to the original.
//
// Folding makes equal what a reader of Ingush, Chechen and Russian takes to be the same:
//  - case is folded (Unicode case folding), ё is е, and every combining mark is dropped,
//    so the transcription's acute, ring and caron never stand in the way; й keeps its breve
//    (it is a letter of its own), also when typed as и and a combining breve;
//  - the palochka, written Ӏ or ӏ, or as Latin I or l, or as the digit 1, is one letter
//    (ӏ) when it stands next to a Cyrillic letter; a 1 next to another digit stays a digit,
//    so "2:201" and "аят 100" still match as numbers;
//  - a run of spaces, line breaks and no-break spaces is one space, and other control
//    characters are dropped;
//  - a malformed UTF-8 byte is one replacement character, which matches only itself.
struct FoldedText {
    // One folded code point per element.
    std::u32string text;
    // For each folded code point, the bytes of the original text it came from: `begin[i]`
    // up to `end[i]`, the end taking in the marks and control characters dropped after it,
    // so that a lit match covers a letter with all its marks.
    std::vector<std::size_t> begin;
    std::vector<std::size_t> end;

    // The original bytes of the folded range [from, to); an empty range maps to nothing.
    std::size_t SourceBegin(std::size_t from) const { return begin.at(from); }
    std::size_t SourceEnd(std::size_t to) const { return end.at(to - 1); }
};

FoldedText Fold(std::string_view utf8);

// The folded code points alone, for queries.
std::u32string FoldedQuery(std::string_view utf8);

inline constexpr char32_t Palochka { 0x04CF };

} // namespace engine::text
