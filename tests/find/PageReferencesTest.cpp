/*
 * Checks the page references in two ways: the content file is loaded and compared with known
 * labels and with the book's page counts, and small broken JSON texts are parsed to see that each
 * raises a ReferencesError whose message points to the fault.
 */
#include "BookIndex.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

TEST(PageReferences, TheShippedFileHasEveryPageInItsSection) {
    auto references = BookReferences();
    // Stops the test on a wrong count, since the pages below are looked up by number.
    ASSERT_EQ(references.Count(), 58);
    // Labels use a no-break space before the numbers, and also inside a sura's name, and an en
    // dash in ranges; a plain space or hyphen would not compare equal.
    EXPECT_EQ(references.Page(45).Label(), "Аль-Бакара\u00a02:201");
    EXPECT_EQ(references.Page(30).Verses(), "3:191\u2013192");
    EXPECT_EQ(references.Page(14).Label(), "Та\u00a0Ха\u00a020:25\u201328");
    EXPECT_EQ(references.PagesOf(6), std::vector<int> { 44 });
    EXPECT_EQ(references.PagesOf(0), (std::vector<int> { 0, 1, 2, 3, 4 }));
    // Sections run from 0 to 8, so 9 is past the end and yields an empty list instead of an error.
    EXPECT_TRUE(references.PagesOf(9).empty());
}

TEST(PageReferences, AgreeWithTheBooksPageCounts) {
    auto counts =
        nlohmann::json::parse(std::ifstream(DUAS_SOURCE_DIR "/content/book/PageCounts.json"))["counts"]
            .get<std::vector<int>>();
    auto references = BookReferences();
    // The page number the next section must open with: section 0 holds pages 0 to 4, so section 1
    // has to start at 5.
    int first = 0;
    for (std::size_t section = 0; section < counts.size(); ++section) {
        auto pages = references.PagesOf(static_cast<int>(section));
        ASSERT_EQ(static_cast<int>(pages.size()), counts[section]) << section;
        EXPECT_EQ(pages.front(), first) << section;
        first += counts[section];
    }
}

// The last field is a piece of text that the error message must contain, not the whole message.
struct BrokenFile {
    const char* what;
    const char* json;
    const char* says;
};

class BrokenReferences : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenReferences, AreAClearErrorNamingTheEntryAndField) {
    const BrokenFile& c = GetParam();
    try {
        PageReferences::FromJson(c.json, "References.json");
        FAIL() << c.what << ": no error";
    } catch (const ReferencesError& e) {
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
    }
}

// In the last case id 3 stands first in the list, where 0 belongs: an entry's id has to equal its
// position.
const BrokenFile BrokenFiles[] = {
    { "not JSON", "{", "expected an object" },
    { "no list", R"({"pages": []})", "\"references\" array" },
    { "missing field", R"({"references": [{"id": 0, "section": 0, "sura": 2, "ayahs": [1, 1]}]})",
      "reference 0" },
    { "negative sura",
      R"({"references": [{"id": 0, "section": 0, "sura": -2, "ayahs": [1, 1], "name": "x"}]})", "\"sura\"" },
    { "ayahs backwards",
      R"({"references": [{"id": 0, "section": 0, "sura": 2, "ayahs": [5, 1], "name": "x"}]})", "\"ayahs\"" },
    { "empty name", R"({"references": [{"id": 0, "section": 0, "sura": 2, "ayahs": [1, 1], "name": ""}]})",
      "\"name\"" },
    { "id out of place",
      R"({"references": [{"id": 3, "section": 0, "sura": 2, "ayahs": [1, 1], "name": "x"}]})", "\"id\"" },
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenReferences, testing::ValuesIn(BrokenFiles));

TEST(PageReferences, AMissingFileIsAnErrorNamingIt) {
    EXPECT_THROW(PageReferences::Load("/nonexistent/References.json"), ReferencesError);
}

} // namespace
