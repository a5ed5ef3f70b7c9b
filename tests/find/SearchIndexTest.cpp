/*
 * Runs queries against one index of the whole book and checks what is found, in what order, and
 * which words are lit. BookIndex builds that index on first use and keeps it for the program's
 * lifetime, so the tests share it read-only and the entry pointers inside hits stay valid.
 * Parameterized cases cover many spellings and malformed queries; the single tests look at
 * ordering, hits and languages.
 */
#include "BookIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int Ingush { 0 };
constexpr int Chechen { 1 };
constexpr int Russian { 2 };

// A page of -1 marks a result for a section itself; a page's result carries its number.
bool HasSection(const std::vector<SearchIndex::Result>& results, int section) {
    return std::any_of(results.begin(), results.end(),
                       [section](const auto& r) { return r.page == -1 && r.section == section; });
}

bool HasPage(const std::vector<SearchIndex::Result>& results, int page) {
    return std::any_of(results.begin(), results.end(), [page](const auto& r) { return r.page == page; });
}

// The offsets are bytes into the entry's original text, not into the query or a simplified copy,
// so the cut piece keeps its marks and spelling.
std::string Lit(const SearchIndex::Hit& hit) {
    return hit.entry->text.substr(hit.begin, hit.end - hit.begin);
}

// The lists name places that must be among the results; further results do not fail a case.
struct FindCase {
    const char* what;
    const char* query;
    int language;
    std::vector<int> sections;
    std::vector<int> pages;
};

class BookSearch : public testing::TestWithParam<FindCase> {};

TEST_P(BookSearch, FindsThePlacesAReaderMeans) {
    const FindCase& c = GetParam();
    auto results = BookIndex().Search(c.query, c.language);
    for (int section : c.sections)
        EXPECT_TRUE(HasSection(results, section)) << c.what << ": section " << section;
    for (int page : c.pages)
        EXPECT_TRUE(HasPage(results, page)) << c.what << ": page " << page;
}

// The cases pair a typed form with where it must lead. For instance, 3:191 has to reach page 30,
// whose reference is the range 3:191–192, and the palochka is accepted as a digit, a Latin letter
// or the Cyrillic sign.
const FindCase FindCases[] = {
    { "a Russian section title", "зависти", Russian, { 6 }, {} },
    { "a title across its line break", "прощения для", Russian, { 0 }, {} },
    { "Ingush palochka typed as 1", "хьаг1", Ingush, { 6 }, { 44 } },
    { "Chechen palochka typed as 1", "дlайаккхар", Chechen, { 6 }, {} },
    { "palochka typed as Cyrillic Ӏ", "ХЬАГӀ", Ingush, { 6 }, { 44 } },
    { "a reference", "2:201", Russian, {}, { 45 } },
    { "an ayah number alone", "201", Ingush, {}, { 45 } },
    { "a passage's reference", "3:191", Ingush, {}, { 30 } },
    { "a sura name", "аль-бакара", Ingush, {}, { 11, 18, 28, 38, 45, 52 } },
    { "a sura name with a space", "та ха", Ingush, {}, { 13, 14 } },
    { "the transcription without its marks", "раббанаг-фир", Russian, {}, { 1, 44 } },
    { "the transcription's long vowels", "лана́а", Ingush, {}, { 44 } },
    { "a Russian translation inside a word", "ердца", Ingush, {}, { 44 } },
    { "ё typed as е", "расчет", Russian, {}, { 1 } },
};

INSTANTIATE_TEST_SUITE_P(Cases, BookSearch, testing::ValuesIn(FindCases));

TEST(BookSearch, ResultsComeSectionsFirstThenPagesInBookOrder) {
    auto results = BookIndex().Search("Дяла", Ingush);
    ASSERT_GT(results.size(), 3U);
    // Skips the leading section results. From there on no section may appear, and the strict
    // comparison of page numbers also rules out the same page twice.
    std::size_t firstPage = 0;
    while (firstPage < results.size() && results[firstPage].page == -1)
        ++firstPage;
    for (std::size_t i = firstPage; i < results.size(); ++i) {
        EXPECT_NE(results[i].page, -1) << i;
        if (i > firstPage) {
            EXPECT_LT(results[i - 1].page, results[i].page) << i;
        }
    }
}

TEST(BookSearch, AHitLightsTheOriginalWordsWithTheirMarks) {
    // The query has no stress mark, yet the lit piece must include it: the hit ends up two bytes
    // longer than what was typed.
    auto results = BookIndex().Search("лана валиъ", Russian);
    auto it = std::find_if(results.begin(), results.end(), [](const auto& r) { return r.page == 44; });
    ASSERT_NE(it, results.end());
    ASSERT_EQ(it->hits.size(), 1U);
    EXPECT_EQ(it->hits[0].entry->field, SearchIndex::Field::Transcription);
    EXPECT_EQ(Lit(it->hits[0]), "лана́ валиъ");
}

TEST(BookSearch, APageShowsTheReadersOwnTranslationFirstAndOneTranscription) {
    auto ingush = BookIndex().Search("раббана", Ingush);
    auto russian = BookIndex().Search("раббана", Russian);
    // Page 44 must be among the results, as the iterator is dereferenced unchecked. The result is
    // returned by value.
    auto page = [](const auto& results) {
        return *std::find_if(results.begin(), results.end(), [](const auto& r) { return r.page == 44; });
    };
    // The transcription exists in three rows, two of them identical, but a page offers it once, in
    // the reader's own language.
    ASSERT_EQ(page(ingush).hits.size(), 1U);
    ASSERT_EQ(page(russian).hits.size(), 1U);
    EXPECT_EQ(page(ingush).hits[0].entry->language, Ingush);
    EXPECT_EQ(page(russian).hits[0].entry->language, Russian);

    auto both = BookIndex().Search("хьаг1", Chechen);
    // Binding a reference to a member of the returned temporary keeps the whole result alive until
    // the end of the test.
    const auto& hits = page(both).hits;
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].entry->language, Chechen);
    EXPECT_EQ(Lit(hits[0]), "хьагI");
    EXPECT_EQ(hits[1].entry->language, Ingush);
    EXPECT_EQ(Lit(hits[1]), "хьаг1");
}

TEST(BookSearch, ALoneDigitIsANumberNotAPalochka) {
    // The Ingush translations write the palochka as 1 (д1а, 1азапах) and hold no numbers.
    auto results = BookIndex().Search("1", Ingush);
    // Page 11 is found through the digit in its reference, 2:128, as part of a number.
    EXPECT_TRUE(HasPage(results, 11)) << "2:128";
    for (const auto& result : results) {
        for (const auto& hit : result.hits) {
            bool ingushTranslation =
                hit.entry->field == SearchIndex::Field::Translation && hit.entry->language == Ingush;
            EXPECT_FALSE(ingushTranslation) << result.page << ": " << Lit(hit);
        }
    }
    // Next to letters the same digit does count as a palochka.
    EXPECT_TRUE(HasPage(BookIndex().Search("д1а", Ingush), 14));
}

struct BadQuery {
    const char* what;
    std::string query;
};

class BadBookQuery : public testing::TestWithParam<BadQuery> {};

// A query with nothing to match must give an empty list, not an exception and not the whole book.
TEST_P(BadBookQuery, FindsNothingAndDoesNotFail) {
    EXPECT_TRUE(BookIndex().Search(GetParam().query, Ingush).empty()) << GetParam().what;
}

const BadQuery BadQueries[] = {
    { "nothing", "" },
    { "spaces only", "   \n\t" },
    { "10 000 characters", std::string(10000, 'z') },
    { "10 000 Cyrillic letters",
      [] {
          // Each letter takes two bytes, so this query is 20,000 bytes long, unlike the
          // single-byte one above.
          std::string s;
          for (int i = 0; i < 10000; ++i)
              s += "а";
          return s;
      }() },
    { "control characters", "\x01\x02\x1b\x7f" },
    { "invalid UTF-8", "\xc3\x28\xa0\xa1\xe2\x82" },
    { "emoji", "😀👍🏽" },
    { "only marks", "\u0301\u030a\u030c" },
};

// The marks-only case matters because the transcriptions are full of acutes: a bare mark must not
// match them.
INSTANTIATE_TEST_SUITE_P(Cases, BadBookQuery, testing::ValuesIn(BadQueries));

} // namespace
