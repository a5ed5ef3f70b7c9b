#pragma once

#include "platform/ui/FontMeasure.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// The code point at `offset` and its byte length; a malformed byte counts as one code point
// of its own, so broken text still lays out.
char32_t DecodeCodePoint(std::string_view text, std::size_t offset, std::size_t& length);

// A grapheme cluster as the labels treat it: one code point and the combining marks that
// follow it (U+0300-U+036F and the other combining-mark blocks), never split.
// Returns the byte length of the cluster that starts at `offset`.
std::size_t ClusterLength(std::string_view text, std::size_t offset);

// One laid-out line: a byte range of the text (without the spaces it broke at) and its
// width: as measured, or as estimated where the estimate alone settled the line.
struct TextLine {
    std::size_t offset { 0 };
    std::size_t length { 0 };
    int width { 0 };
    bool measured { true };
};

// The lines of a text at a width. SDL2_ttf cannot measure wrapped text, so the label breaks
// lines itself and draws exactly these lines: what PreferredHeight promises is what is drawn.
// Greedy word wrap: a line takes words while the measured candidate fits; a line feed ends
// a line; a word wider than the line is broken between grapheme clusters. The font's
// estimate says where a line probably ends; the breaker confirms the line there and the
// candidate after it (moving on while the estimate was wrong), measuring each unless the
// estimate, within the bounds the font gives for it, settles it alone. The lines are the
// ones measuring every candidate gives: a candidate with one more word is never narrower
// than the one before. Drawing takes each line's width from its rasterised text.
struct TextLayout {
    std::vector<TextLine> lines;
    int lineSkip { 0 };

    int Height() const { return static_cast<int>(lines.size()) * lineSkip; }

    static TextLayout Break(std::string_view text, float width, FontMeasure& measure, FontStyle style,
                            int size);
};

} // namespace engine
