#pragma once

#include "platform/core/Math.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// When a recitation says each Arabic word of its page, where the picture draws it, and which
// code points of each transcription row write it: content/recitations/<ID>.words.json, whose
// format content/SOURCES.md gives.
struct WordTiming {
    struct Word {
        double start { 0 };
        double end { 0 };
        // [x, y, width, height] in the picture's pixels, y down from its top.
        std::array<float, 4> box {};
        // [first, end) code points of the transcription text, by row: Ingush, Chechen, Russian.
        std::array<std::array<int, 2>, 3> transcription {};
    };

    std::vector<Word> words;

    // The word being said at `seconds` of the clip; -1 between words and outside them.
    int WordAt(double seconds) const;

    // Reads and checks a timing file against its clip's length and its picture's word count
    // and size. On any fault returns nothing and writes one log line naming the file and what
    // is wrong; the page then plays without the light.
    static std::optional<WordTiming> Load(const std::filesystem::path& file, double clipLength,
                                          int pictureWords, engine::Vec2 pictureSize);
    // The same for a text already read; `name` is what the log line calls it.
    static std::optional<WordTiming> Parse(const std::string& name, const std::string& text,
                                           double clipLength, int pictureWords, engine::Vec2 pictureSize);
};
