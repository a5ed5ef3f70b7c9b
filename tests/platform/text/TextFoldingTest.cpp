/*
 * Checks the folding that makes search ignore differences such as case, accents and kinds of
 * space. Text and query are both folded to code points and the query is looked up as a substring;
 * the folded text also carries the byte range each code point came from, so a match can be traced
 * back to the original. The tests cover which spellings match, that mapping back, and queries that
 * are broken or fold to nothing.
 */
#include "platform/text/TextFolding.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::text::Fold;
using engine::text::FoldedQuery;

bool Finds(const std::string& text, const std::string& query) {
    std::u32string folded = FoldedQuery(query);
    // An empty query has to be refused first, because find reports an empty string at position 0
    // of any text.
    return !folded.empty() && Fold(text).text.find(folded) != std::u32string::npos;
}

struct MatchCase {
    const char* what;
    const char* text;
    const char* query;
    bool found;
};

class FoldedMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(FoldedMatch, FindsWhatAReaderMeans) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(Finds(c.text, c.query), c.found) << c.what << ": \"" << c.query << "\" in \"" << c.text << "\"";
}

const MatchCase MatchCases[] = {
    { "case", "Мольба об избавлении от зависти", "ЗАВИСТИ", true },
    { "inside a word", "Мольба об избавлении от зависти", "бавлен", true },
    { "ё typed as е", "когда свершится расчёт", "расчет", true },
    { "е typed as ё", "расчет", "расчёт", true },
    { "Ё capital", "Ёлка", "елка", true },
    { "й is not и", "мой", "мои", false },
    { "и with a combining breve is й", "мой", "мои\u0306", true },
    { "acute ignored", "рабба́на́", "раббана", true },
    { "ring and caron ignored", "х̊амһума́а с̌аг̌и́ира́а", "хамһумаа саги", true },
    { "mark typed where the text has none", "раббана", "ра\u0301ббана", true },
    { "digit 1 for Latin I", "ХьагI дIайаккхар", "хьаг1 д1ай", true },
    { "Latin l for digit 1", "Хьаг1 д1аяккхар", "хьагl дlа", true },
    { "Cyrillic palochka for digit 1", "Хьаг1 д1аяккхар", "ХЬАГӀ", true },
    { "small palochka for Latin I", "1азапах", "ӏазапах", true },
    { "palochka at a word's start", "Жоьжахатин lазапах", "1азапах", true },
    { "digit between digits", "(сура «Аль-Бакара», аят 201)", "аят 201", true },
    { "digits of a reference", "Аль-Бакара 2:201", "2:201", true },
    { "a lone 1 is a digit", "аят 100", "1", true },
    { "a lone 1 is not a palochka", "г1а", "1", false },
    { "number not matched by palochka", "аят 100", "а1", false },
    { "Latin word stays Latin", "Ali 'Imran", "imran", true },
    { "line break as a space", "прощения\nдля родителей", "прощения для", true },
    { "no-break space as a space", "аят\u00a0100", "аят 100", true },
    { "runs of spaces are one", "от  зависти", "от зависти", true },
    { "en dash typed as hyphen", "3:191–192", "191-192", true },
    { "full-width digits", "2:201", "２:２０１", true },
    { "soft hyphen ignored", "зави\u00adсти", "зависти", true },
    { "different word", "Мольба об избавлении от зависти", "гнев", false },
};

INSTANTIATE_TEST_SUITE_P(Cases, FoldedMatch, testing::ValuesIn(MatchCases));

TEST(TextFolding, MapsAMatchBackToTheOriginalLetterWithItsMarks) {
    std::string text = "«Рабба́на́ а́тина́»";
    auto folded = Fold(text);
    auto at = folded.text.find(FoldedQuery("баана"));
    ASSERT_EQ(at, std::u32string::npos) << "the Russian row has single vowels";
    at = folded.text.find(FoldedQuery("бана"));
    ASSERT_NE(at, std::u32string::npos);
    // SourceEnd takes the position after the last matched one, here at + 4 for the four letters of
    // "бана". The range includes the accent after the final "а", although folding dropped it, so a
    // cut at this point does not separate a letter from its mark.
    std::size_t from = folded.SourceBegin(at);
    std::size_t to = folded.SourceEnd(at + 4);
    EXPECT_EQ(text.substr(from, to - from), "ба́на́");
}

TEST(TextFolding, MapsACollapsedSpaceRunAndAFoldedCapitalBack) {
    std::string text = "от \n зависти Ё";
    auto folded = Fold(text);
    EXPECT_EQ(folded.text, U"от зависти е");
    // "от" fills bytes 0 to 4 and the space, line break and space after it fill 4 to 7. They fold
    // to the single space at position 2, whose range is therefore 4 to 7.
    EXPECT_EQ(folded.SourceBegin(2), 4U);
    EXPECT_EQ(folded.SourceEnd(3), 7U);
    EXPECT_EQ(text.substr(folded.SourceBegin(11), folded.SourceEnd(12) - folded.SourceBegin(11)), "Ё");
}

TEST(TextFolding, EveryFoldedPositionPointsInsideTheTextInOrder) {
    std::string text = "Ӏа\xff\xfe г1а ﬁ́\u0301x 😀\u200d👍 \x01 Ё2:201";
    auto folded = Fold(text);
    // begin and end run parallel to the folded text, one entry for each code point.
    ASSERT_EQ(folded.begin.size(), folded.text.size());
    ASSERT_EQ(folded.end.size(), folded.text.size());
    for (std::size_t i = 0; i < folded.text.size(); ++i) {
        EXPECT_LT(folded.begin[i], folded.end[i]) << i;
        EXPECT_LE(folded.end[i], text.size()) << i;
        if (i > 0) {
            // Equal beginnings are allowed, which leaves room for several folded code points from
            // one source character.
            EXPECT_LE(folded.begin[i - 1], folded.begin[i]) << i;
        }
    }
}

struct BadInput {
    const char* what;
    std::string query;
    bool foldsToNothing;
};

class BadQuery : public testing::TestWithParam<BadInput> {};

TEST_P(BadQuery, FoldsWithoutFailingAndMatchesNothingInTheBook) {
    const BadInput& c = GetParam();
    std::u32string folded = FoldedQuery(c.query);
    EXPECT_EQ(folded.empty(), c.foldsToNothing) << c.what;
    // Queries that fold to nothing pass because Finds turns them away, the others because their
    // whole sequence does not occur: the text has a "(" as the invalid UTF-8 query does, but
    // without the broken bytes around it.
    EXPECT_FALSE(Finds("«Господь наш, прости нас и наших братьев» (сура «Аль-Хашр», аят 10)", c.query))
        << c.what;
}

const BadInput BadInputs[] = {
    { "10 000 letters", std::string(10000, 'z'), false },
    { "10 000 palochkas", std::string(10000, '1'), false },
    { "control characters", "\x01\x02\x1b\x7f", true },
    { "invalid UTF-8", "\xc3\x28\xa0\xa1\xe2\x82\xf0\x9f\x98", false },
    { "a cut-off sequence", "зав\xd0", false },
    { "emoji", "😀👍🏽👨‍👩‍👧", false },
    { "only marks", "\u0301\u030a\u030c\u0308", true },
    { "a surrogate written as UTF-8", "\xed\xa0\x80", false },
};

INSTANTIATE_TEST_SUITE_P(Cases, BadQuery, testing::ValuesIn(BadInputs));

TEST(TextFolding, InvalidBytesMatchOnlyThemselves) {
    // Both bytes fold to U+FFFD, so the bad byte 0xfe finds the different bad byte 0xff. The
    // literal is split because "\xffb" would be read as one escape.
    EXPECT_TRUE(Finds("a\xff"
                      "b",
                      "\xfe"));
    EXPECT_FALSE(Finds("ab", "\xfe"));
    EXPECT_EQ(engine::text::ToUtf8(FoldedQuery("\xff")), "\xef\xbf\xbd");
}

} // namespace
