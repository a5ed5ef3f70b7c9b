#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The words around a match, to show in a result: at most about `around` characters on each
// side, cut at a space where one is near, "…" where the text goes on (after the match, in
// place of the punctuation that ended the last word shown), line breaks made spaces.
// `litBegin` to `litEnd` are the match's bytes within `text`.
struct Fragment {
    std::string text;
    std::size_t litBegin { 0 };
    std::size_t litEnd { 0 };

    static Fragment Around(std::string_view source, std::size_t matchBegin, std::size_t matchEnd,
                           std::size_t around = 40);
};

// The first `words` words of a text, line breaks made spaces, and "…" where it goes on. The
// comma, colon, semicolon, full stop or dash that ended the last word shown goes: the ellipsis
// takes its place, as a fragment's closing one does.
std::string OpeningWords(std::string_view source, int words);
