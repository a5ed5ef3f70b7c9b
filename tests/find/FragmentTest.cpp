/*
 * Checks how a found match is cut out of a longer text for display, and how a text is shortened to
 * its first words. Fragment::Around takes the match as byte offsets into the source and gives back
 * a new text with the match's offsets in that text, which LitPart reads back. Offsets of the
 * source don't fit the fragment once its front is cut.
 */
#include "find/Fragment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The end is exclusive, and both offsets count bytes of the fragment, not letters.
std::string LitPart(const Fragment& f) { return f.text.substr(f.litBegin, f.litEnd - f.litBegin); }

TEST(Fragment, AShortTextIsShownWholeWithTheMatchLit) {
    std::string text = "Мольба об избавлении\nот зависти";
    auto at = text.find("зависти");
    auto f = Fragment::Around(text, at, at + std::string("зависти").size());
    EXPECT_EQ(f.text, "Мольба об избавлении от зависти");
    EXPECT_EQ(LitPart(f), "зависти");
}

// Twelve characters before MATCH begin inside "eight", so the cut moves on to "nine"; twelve after
// it end inside "twelve", so the cut moves back behind "eleven".
TEST(Fragment, ALongTextIsCutAtWordsWithEllipses) {
    std::string text =
        "one two three four five six seven eight nine ten MATCH eleven twelve thirteen fourteen";
    auto at = text.find("MATCH");
    auto f = Fragment::Around(text, at, at + 5, 12);
    EXPECT_EQ(f.text, "…nine ten MATCH eleven…");
    EXPECT_EQ(LitPart(f), "MATCH");
}

TEST(Fragment, NeverCutsALetterFromItsMarks) {
    // Eight bytes: two letters and two combining marks of two bytes each. With no spaces there is
    // no word edge to cut at, and reaches of 3 to 6 bytes end inside letters or between a letter
    // and its marks.
    std::string word = "ба\u0301\u030a";
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += word;
    const std::string ellipsis = "…";
    for (std::size_t around : { 3, 4, 5, 6 }) {
        std::size_t at = 15 * word.size();
        auto f = Fragment::Around(text, at, at + word.size(), around);
        // Word 15 of 30 has text cut off on both sides, so an ellipsis is taken from each end.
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

// The range 99 to 120 lies wholly past the five bytes, which leaves nothing lit.
TEST(Fragment, OutOfRangeMatchesAreClamped) {
    std::string text = "short";
    auto f = Fragment::Around(text, 99, 120);
    EXPECT_EQ(f.text, "short");
    EXPECT_EQ(f.litBegin, f.litEnd);
}

TEST(Fragment, TheEllipsisTakesThePlaceOfTheLastWordsPunctuationButNeverOfTheMatchs) {
    std::string text = "alpha beta, gamma delta epsilon";
    auto at = text.find("gamma");
    auto f = Fragment::Around(text, at, at + 5, 0);
    EXPECT_EQ(f.text, "\u2026gamma\u2026");
    at = text.find("beta,");
    f = Fragment::Around(text, at, at + 5, 0);
    EXPECT_EQ(f.text, "\u2026beta,\u2026");
    EXPECT_EQ(LitPart(f), "beta,");
    at = text.find("alpha");
    // Six characters after "alpha" take in " beta,", and the ellipsis then replaces the comma.
    f = Fragment::Around(text, at, at + 5, 6);
    EXPECT_EQ(f.text, "alpha beta\u2026");
}

TEST(OpeningWords, CutsAfterTheWordsAndDropsWhatEndedTheLastOne) {
    struct Case {
        const char* text;
        int words;
        const char* opening;
    };
    // The free-standing dash counts as a word but is dropped at the end, so one and two words give
    // the same opening. A question mark stays, while a comma or semicolon goes.
    const Case cases[] = {
        { "one two three four", 2, "one two\u2026" },
        { "«Я Дяла, сона а, са нанна а даьна а, хьа", 7, "«Я Дяла, сона а, са нанна а\u2026" },
        { "«Я Дяла, сона а, са нанна а даьна а, хьа", 9, "«Я Дяла, сона а, са нанна а даьна а\u2026" },
        { "Господи \u2014 помилуй", 1, "Господи\u2026" },
        { "Господи \u2014 помилуй", 2, "Господи\u2026" },
        { "one; two", 1, "one\u2026" },
        { "Who? Me", 1, "Who?\u2026" },
        // A text of no more words is whole, its line breaks made spaces, and has no ellipsis.
        { "one\ntwo", 2, "one two" },
        { "one two  \n", 2, "one two   " },
        { "", 3, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpeningWords(c.text, c.words), c.opening) << c.text << ", " << c.words << " words";
}

} // namespace
