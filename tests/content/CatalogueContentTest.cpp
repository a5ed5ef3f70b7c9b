/*
 * Checks the content folder's JSON text tables and page counts for shape, shared rows and spelling
 * rules. Row reads and parses its table from disk on each call, so the tests share no state and
 * run in any order. The string helpers work on UTF-8 bytes, and the shape checks build on them:
 * AreTwoAnswers cuts a text in two and hands the halves to IsAnswerItem, while HasAyahReference
 * strips the citation down to digits for IsNumber. Where rows are compared, cells with the same
 * index belong together.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentFiles.h"

namespace {

const char* const kRows[] = { "Ingush", "Chechen", "Russian" };

nlohmann::json Table(const std::string& name) { return ReadContentJson("texts/" + name + ".json"); }

// A missing row makes at() throw, and a cell that is not a string makes get() throw, so a
// malformed table fails the calling test instead of passing as an empty row.
std::vector<std::string> Row(const std::string& table, const char* row) {
    return Table(table).at(row).get<std::vector<std::string>>();
}

// Going byte by byte is sound for UTF-8: the bytes of a Cyrillic letter are all 0x80 or above and
// cannot fall in the Latin ranges. Passing 0 as the allowed letter permits none, since 0 is not a
// letter.
bool HasLatinLetterOtherThan(const std::string& text, char allowed) {
    return std::any_of(text.begin(), text.end(), [allowed](char c) {
        const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        return latin && c != allowed;
    });
}

bool Contains(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// The search resumes after the inserted text, so a replacement is not itself replaced again: а́аа
// becomes а́а, not а́. The sought piece must not be empty, or the loop would keep inserting
// without end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The combining acute is a code point of its own after the vowel, so one search finds a marked
// vowel whichever letter carries it.
const std::string kAcute = "\u0301";

// With a start position of 0, rfind can match only at the very beginning and does not scan the
// rest of the text.
bool StartsWith(const std::string& text, const std::string& piece) { return text.rfind(piece, 0) == 0; }

// The size test has to come first: for a piece longer than the text the unsigned subtraction would
// wrap around.
bool EndsWith(const std::string& text, const std::string& piece) {
    return text.size() >= piece.size() && text.compare(text.size() - piece.size(), piece.size(), piece) == 0;
}

// Empty text is refused explicitly, because all_of is true for an empty range; a range with one
// side missing, such as «–5», fails through this.
bool IsNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// «translation» (сура «Name», аят N). or … аяты N–M).
bool HasAyahReference(const std::string& text) {
    const std::string open = "» (сура «";
    // Searching from the end takes the last citation opening, so a similar phrase inside the
    // translation is not mistaken for it.
    const auto at = text.rfind(open);
    if (!StartsWith(text, "«") || at == std::string::npos || !EndsWith(text, ")."))
        return false;
    const std::string close = "», ";
    // The separator has to lie after the start of the sura's name; an earlier one belongs to the
    // translation. In «…» (сура «Та Ха», аят 25). it is the one right after Ха.
    const auto comma = text.rfind(close);
    if (comma == std::string::npos || comma < at + open.size())
        return false;
    const auto from = comma + close.size();
    // What is left is «аят 25», with the two closing bytes dropped. The text is known to end in
    // those two, and the separator ends in a space, so they cannot overlap and the length cannot
    // wrap.
    const std::string ayahs = text.substr(from, text.size() - from - std::string(").").size());
    // The space in the prefix keeps the singular apart from «аяты », which takes a range instead
    // of one number.
    if (StartsWith(ayahs, "аят "))
        return IsNumber(ayahs.substr(std::string("аят ").size()));
    if (!StartsWith(ayahs, "аяты "))
        return false;
    const std::string range = ayahs.substr(std::string("аяты ").size());
    // An en dash is expected, not a hyphen. It takes three bytes in UTF-8, hence the size() of the
    // literal when stepping over it.
    const auto dash = range.find("–");
    return dash != std::string::npos && IsNumber(range.substr(0, dash)) &&
           IsNumber(range.substr(dash + std::string("–").size()));
}

// "N) question?\n— answer": one line feed, the question asks, the answer opens with a dash.
bool IsAnswerItem(const std::string& item, const std::string& number) {
    // The order of the conditions matters: the prefix and the feed are checked before item[feed -
    // 1] is read, so that index is at least 2. The dash and its space take 4 bytes, so asking for
    // more than 6 after the feed demands at least 3 bytes of answer, more than one Cyrillic
    // letter.
    const auto feed = item.find('\n');
    return StartsWith(item, number + ") ") && feed != std::string::npos &&
           item.find('\n', feed + 1) == std::string::npos && item[feed - 1] == '?' &&
           StartsWith(item.substr(feed + 1), "— ") && item.size() > feed + 1 + 6;
}

bool AreTwoAnswers(const std::string& text) {
    // Only the first blank line splits the text. A third item would leave further line feeds in
    // the second half, and IsAnswerItem accepts just one.
    const auto gap = text.find("\n\n");
    return gap != std::string::npos && IsAnswerItem(text.substr(0, gap), "1") &&
           IsAnswerItem(text.substr(gap + 2), "2");
}

} // namespace

TEST(CatalogueContent, EveryTableHasThreeFullRowsOfItsWidth) {
    // The width of 58 is kPages, one cell for each page. A table that gains or loses a column must
    // be changed here too.
    const std::pair<const char*, size_t> tables[] = {
        { "Button", 10 }, { "Transcription", 58 }, { "Foreign", 58 }, { "Russian", 58 }, { "Other", 2 }
    };
    for (const auto& [name, width] : tables) {
        for (const char* row : kRows) {
            const auto cells = Row(name, row);
            // A wrong width does not stop the test, so the cells that are there still get checked.
            EXPECT_EQ(cells.size(), width) << name << " " << row;
            for (size_t id = 0; id < cells.size(); ++id) {
                EXPECT_FALSE(cells[id].empty()) << name << " [" << row << ", " << id << "]";
                EXPECT_FALSE(Contains(cells[id], "[черновик]"))
                    << name << " [" << row << ", " << id << "] is a draft";
            }
        }
    }
}

TEST(CatalogueContent, PerPageTextsAreSingleQuotedLines) {
    for (const char* table : { "Transcription", "Foreign", "Russian" }) {
        for (const char* row : kRows) {
            const auto cells = Row(table, row);
            for (size_t id = 0; id < cells.size(); ++id) {
                EXPECT_FALSE(Contains(cells[id], "\n")) << table << " [" << row << ", " << id << "]";
                // The placeholder row carries no quotation marks, so it is excused from the
                // opening quote but not from the line feed check above.
                if (std::string(table) == "Foreign" && std::string(row) == "Russian")
                    continue;
                EXPECT_EQ(cells[id].rfind("«", 0), 0u)
                    << table << " [" << row << ", " << id << "]: " << cells[id];
            }
        }
    }
}

TEST(CatalogueContent, ForeignRussianRowIsThePlaceholder) {
    for (const auto& cell : Row("Foreign", "Russian"))
        EXPECT_EQ(cell, "этого блока не должно быть");
}

TEST(CatalogueContent, TranscriptionsAreSharedByIngushAndChechenAndMarkLongVowels) {
    const auto ingush = Row("Transcription", "Ingush");
    const auto chechen = Row("Transcription", "Chechen");
    const auto russian = Row("Transcription", "Russian");
    // The loop reads all rows by one index, so unequal lengths must stop the test here.
    ASSERT_EQ(ingush.size(), russian.size());
    EXPECT_EQ(ingush, chechen);
    int differing = 0;
    for (size_t id = 0; id < ingush.size(); ++id) {
        EXPECT_TRUE(Contains(ingush[id], kAcute)) << id;
        EXPECT_TRUE(Contains(russian[id], kAcute)) << id;
        EXPECT_FALSE(HasLatinLetterOtherThan(ingush[id], 0)) << id << ": " << ingush[id];
        // A transcription ends at the closing quote itself, while the Ingush and Chechen
        // translations put a full stop after it.
        EXPECT_EQ(ingush[id].substr(ingush[id].size() - std::string("»").size()), "»") << id;
        // The Russian row is the same reading with each doubled long vowel written once.
        std::string single = ingush[id];
        const std::pair<const char*, const char*> doubled[] = { { "а\u0301а", "а\u0301" },
                                                                { "и\u0301и", "и\u0301" },
                                                                { "у\u0301у", "у\u0301" } };
        // For example, лана́а becomes лана́: the mark stays and the second letter goes.
        for (const auto& [twice, once] : doubled)
            single = ReplaceAll(single, twice, once);
        EXPECT_EQ(single, russian[id]) << id;
        // Adds 1 for a cell that the folding changed. Without this count two identical rows with
        // no doubled vowels would also pass the comparison; more than 29 of the cells have to
        // differ.
        differing += single != ingush[id];
    }
    EXPECT_GT(differing, kPages / 2);
}

// A tanwin or a final nun before a word opening with و or ي merges into it, so no word of a
// reading ends in н before в or й; a verse end (a comma) is a pause and keeps it, and inside a
// word the nun stays (дунйа́).
TEST(CatalogueContent, TranscriptionsMergeFinalNunIntoWawAndYa) {
    // Guards against a text in which the nun was dropped everywhere: the loop's negative checks
    // alone would accept that. One cell in one row is enough to set it.
    bool keptInsideWord = false;
    for (const char* row : kRows) {
        const auto cells = Row("Transcription", row);
        for (size_t id = 0; id < cells.size(); ++id) {
            // The pattern has a bare space between the letters, so a verse end written «н, в» does
            // not match.
            for (const std::string merged : { "н в", "н й" })
                EXPECT_FALSE(Contains(cells[id], merged)) << row << " " << id << ": " << cells[id];
            keptInsideWord = keptInsideWord || Contains(cells[id], "дунй");
        }
    }
    EXPECT_TRUE(keptInsideWord);
}

TEST(CatalogueContent, TranslationsWritePalochkaTheirOwnWay) {
    const auto ingush = Row("Foreign", "Ingush");
    const auto chechen = Row("Foreign", "Chechen");
    int ingushOnes = 0;
    int chechenIs = 0;
    for (size_t id = 0; id < ingush.size(); ++id) {
        EXPECT_FALSE(HasLatinLetterOtherThan(ingush[id], 0)) << "Ingush " << id << ": " << ingush[id];
        EXPECT_FALSE(HasLatinLetterOtherThan(chechen[id], 'I')) << "Chechen " << id << ": " << chechen[id];
        EXPECT_FALSE(Contains(chechen[id], "1")) << "Chechen " << id << ": " << chechen[id];
        for (const auto* cell : { &ingush[id], &chechen[id] })
            EXPECT_EQ(cell->substr(cell->size() - std::string("».").size()), "».") << id << ": " << *cell;
        // Counts cells, not occurrences. More than 29 cells must hold the sign, which shows that
        // the spelling is really in use and not merely free of wrong letters.
        ingushOnes += Contains(ingush[id], "1");
        chechenIs += Contains(chechen[id], "I");
    }
    EXPECT_GT(ingushOnes, kPages / 2);
    EXPECT_GT(chechenIs, kPages / 2);
}

TEST(CatalogueContent, RussianTranslationsNameTheirSuraAndAyahInEveryRow) {
    // The other two rows must equal this one, so checking the references here covers all three.
    const auto ingush = Row("Russian", "Ingush");
    EXPECT_EQ(Row("Russian", "Chechen"), ingush);
    EXPECT_EQ(Row("Russian", "Russian"), ingush);
    for (size_t id = 0; id < ingush.size(); ++id)
        EXPECT_TRUE(HasAyahReference(ingush[id])) << id << ": " << ingush[id];
}

TEST(CatalogueContent, AnswersAreTwoNumberedQuestionsWithDashedAnswers) {
    const auto ingush = Row("Other", "Ingush");
    // Only cell 1 holds the answers. Ingush and Chechen share its wording, while the Russian text
    // has the same shape but must differ.
    EXPECT_EQ(Row("Other", "Chechen")[1], ingush[1]);
    EXPECT_TRUE(AreTwoAnswers(ingush[1])) << ingush[1];
    EXPECT_TRUE(AreTwoAnswers(Row("Other", "Russian")[1]));
    EXPECT_NE(Row("Other", "Russian")[1], ingush[1]);
}

TEST(CatalogueContent, PageCountsFillTheBook) {
    const auto counts = ReadContentJson("book/PageCounts.json").at("counts").get<std::vector<int>>();
    ASSERT_EQ(counts.size(), 9u);
    // The sum alone would not notice a zero or negative count made up for by a larger one.
    EXPECT_TRUE(std::all_of(counts.begin(), counts.end(), [](int n) { return n > 0; }));
    int total = 0;
    for (int n : counts)
        total += n;
    EXPECT_EQ(total, kPages);
}
