/*
 * Checks how Fragment::Around turns a match, given as byte offsets into a text, into a shorter
 * excerpt with the match's new offsets. LitPart cuts the excerpt by those offsets, so a shift that
 * was not carried over shows up as the wrong word.
 */
#include "find/Fragment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string LitPart(const Fragment& f) { return f.text.substr(f.litBegin, f.litEnd - f.litBegin); }

TEST(Fragment, AShortTextIsShownWholeWithTheMatchLit) {
    std::string text = "Мольба об избавлении\nот зависти";
    auto at = text.find("зависти");
    auto f = Fragment::Around(text, at, at + std::string("зависти").size());
    EXPECT_EQ(f.text, "Мольба об избавлении от зависти");
    EXPECT_EQ(LitPart(f), "зависти");
}

TEST(Fragment, ALongTextIsCutAtWordsWithEllipses) {
    std::string text =
        "one two three four five six seven eight nine ten MATCH eleven twelve thirteen fourteen";
    auto at = text.find("MATCH");
    // With 12 on each side, «nine ten » (9) fits but «eight nine ten » (15) does not; after the
    // match « eleven» (7) fits and « eleven twelve» (14) does not.
    auto f = Fragment::Around(text, at, at + 5, 12);
    EXPECT_EQ(f.text, "…nine ten MATCH eleven…");
    EXPECT_EQ(LitPart(f), "MATCH");
}

TEST(Fragment, NeverCutsALetterFromItsMarks) {
    // Four code points of two bytes each, 8 bytes in all: two letters, then two marks on the
    // second.
    std::string word = "ба\u0301\u030a";
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += word;
    const std::string ellipsis = "…";
    for (std::size_t around : { 3, 4, 5, 6 }) {
        // Word 15 of 30 starts at byte 120 of 240, far enough from both ends for an ellipsis on
        // each side, which the stripping below relies on.
        std::size_t at = 15 * word.size();
        auto f = Fragment::Around(text, at, at + word.size(), around);
        std::string inner = f.text.substr(ellipsis.size(), f.text.size() - 2 * ellipsis.size());
        // Every cut falls before a base letter: the text after the fragment, and the fragment
        // itself, start with б or а, never with a mark.
        std::size_t from = text.find(inner, at - std::min(at, inner.size()));
        ASSERT_NE(from, std::string::npos) << f.text;
        for (std::size_t cut : { from, from + inner.size() })
            EXPECT_TRUE(text.compare(cut, 2, "б") == 0 || text.compare(cut, 2, "а") == 0)
                << around << ": " << f.text;
        EXPECT_EQ(LitPart(f), word);
    }
}

TEST(Fragment, OutOfRangeMatchesAreClamped) {
    std::string text = "short";
    // Both offsets lie beyond the 5 bytes of text; the result is the whole text with an empty lit
    // range.
    auto f = Fragment::Around(text, 99, 120);
    EXPECT_EQ(f.text, "short");
    EXPECT_EQ(f.litBegin, f.litEnd);
}

} // namespace
