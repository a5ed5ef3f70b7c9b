/*
 * Loads the shipped text tables and checks their wording and sizes, then gives the loader damaged
 * copies to see that it refuses them. A text is found by table, language row and id, in that
 * order, and an index outside a table throws. A faulty table stops the loading with a
 * CatalogueError whose message names the table and what is wrong with it. The damage is done in a
 * temporary folder, which leaves the shipped tables as they are.
 */
#include "texts/TextCatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

#include <unistd.h>

using ::testing::HasSubstr;

namespace {

const std::filesystem::path ShippedTexts = std::filesystem::path(DUAS_SOURCE_DIR) / "content" / "texts";

// The values are the row and table indices passed to At(), so their order must match the
// catalogue's own.
enum Row { Ingush = 0, Chechen = 1, Russian = 2 };
// RussianTable carries a longer name because both enums are unscoped and Russian is already a row.
enum Table { Button = 0, Transcription = 1, Foreign = 2, RussianTable = 3, Other = 4 };

// A copy of the shipped tables in a temporary folder, one of them replaced.
struct BrokenCatalogue {
    // The process id keeps test programs running side by side apart. Within one process the name
    // is the same each time, so only one BrokenCatalogue may be alive at once: a second would
    // delete the first one's files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("duas-catalogue-" + std::to_string(::getpid()));
    BrokenCatalogue(const std::string& table, const std::function<void(nlohmann::json&)>& breakIt) {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(ShippedTexts, folder);
        std::ifstream in(folder / (table + ".json"));
        nlohmann::json json = nlohmann::json::parse(in);
        breakIt(json);
        // Opening for writing empties the file, so this has to follow the parse. The temporary
        // stream closes at the end of the statement, which completes the file before Load() reads
        // it.
        std::ofstream(folder / (table + ".json")) << json.dump();
    }
    // The table's file replaced by `text` as it stands.
    BrokenCatalogue(const std::string& table, const std::string& text) {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(ShippedTexts, folder);
        std::ofstream(folder / (table + ".json")) << text;
    }
    ~BrokenCatalogue() { std::filesystem::remove_all(folder); }
};

} // namespace

TEST(TextCatalogue, ButtonTableHoldsTheSectionTitlesExactly) {
    struct Entry {
        int id;
        const char* ingush;
        const char* chechen;
        const char* russian;
    };
    // Compared byte for byte, line breaks included. Words such as ду1аш contain the digit 1, and a
    // lookalike letter in its place would fail the comparison.
    const Entry expected[] = {
        { 0, "Нанна а даьна а гештдар дехаш\nдеш дола ду1аш",
          "Нанна а, дена а гечдар доьхуш деш долу доlанаш",
          "Мольбы об испрашивании прощения\nдля родителей" },
        { 1, "Дезал бехаш, царна беркат дехаш\nдеш дола ду1аш",
          "Доьзал боьхуш, царна беркат доьхуш\n деш долу доlанаш",
          "Мольбы об испрашивании детей и благополучия для них" },
        { 2, "Ховраш совдаха деш дола ду1аш", "Хаарш совдахар доьхуш деш долу доlанаш",
          "Мольбы о приумножении знаний" },
        { 3, "Зулам деча нахах лоравергволаш\nдешаш дола ду1аш",
          "Зулам дечу нахах ларвар доьхуш деш долу доlанаш",
          "Мольбы о прошении защиты от несправедливых людей" },
        { 4, "Жожаг1атен 1азапах лоравар\nдехаш дола ду1аш",
          "Жоьжахатин lазапах ларвар\n доьхуш долу доlанаш", "Мольбы об испрашивании защиты от Ада" },
        { 5, "Къиношта гештдар дехаш деш дола ду1аш", "Къиношна гечдар доьхуш долу доlанаш",
          "Мольбы о прощении грехов" },
        { 6, "Хьаг1 д1аяккхар дехаш деш дола ду1а", "Хьагl дlайаккхар доьхуш долу доlанаш",
          "Мольба об избавлении от зависти" },
        { 7, "Укх дунен т1а а Къематдийнахьа а беркат дехаш деш дола ду1аш",
          "Дуьненахь а, къематдийнахь а беркат доьхуш деш долу доlанаш",
          "Мольбы об испрашивании благополучия в этом мире и в следующей жизни" },
        { 8, "Во х1амаш дагатувсарах (васвасата)\nлоравар дехаш деш дола ду1а",
          "Вон хlуманаш дагатийсарх (васвасалла) ларвар доьхуш деш долу доlанаш",
          "Мольба о защите от наущений (васваса)" },
        { 9, "Хаттарш", "Хаттарш", "Вопросы" },
    };
    TextCatalogue catalogue = TextCatalogue::Load(ShippedTexts);
    ASSERT_EQ(catalogue.Table(Button).ColumnCount(), 10);
    for (const Entry& e : expected) {
        EXPECT_EQ(catalogue.At(Button, Ingush, e.id), e.ingush) << e.id;
        EXPECT_EQ(catalogue.At(Button, Chechen, e.id), e.chechen) << e.id;
        EXPECT_EQ(catalogue.At(Button, Russian, e.id), e.russian) << e.id;
    }
    // Two Chechen titles have a space right after the line break; a loader that trimmed each line
    // would lose it.
    EXPECT_THAT(catalogue.At(Button, Chechen, 1), HasSubstr("\n "));
    EXPECT_THAT(catalogue.At(Button, Chechen, 4), HasSubstr("\n "));
}

TEST(TextCatalogue, FixedRowsAndDimensions) {
    TextCatalogue catalogue = TextCatalogue::Load(ShippedTexts);
    const int columns[] = { 10, 58, 58, 58, 2 };
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(catalogue.Table(t).ColumnCount(), columns[t]) << TextCatalogue::TableNames[t];
    for (int id = 0; id < 58; ++id) {
        // The loader insists on full rows, so the Russian row of this table cannot be left short.
        // Its 58 cells repeat one phrase saying that this block should not be there.
        EXPECT_EQ(catalogue.At(Foreign, Russian, id), "этого блока не должно быть") << id;
        EXPECT_EQ(catalogue.At(Transcription, Ingush, id), catalogue.At(Transcription, Chechen, id)) << id;
    }
    EXPECT_EQ(catalogue.At(Other, Ingush, 0), "Хаттараш");
    EXPECT_EQ(catalogue.At(Other, Chechen, 0), "Хаттараш");
    EXPECT_EQ(catalogue.At(Other, Russian, 0), "Вопросы");
    EXPECT_EQ(catalogue.At(Other, Ingush, 1), catalogue.At(Other, Chechen, 1));
}

TEST(TextCatalogue, LookupsOutsideATableAreIndexErrors) {
    TextCatalogue catalogue = TextCatalogue::Load(ShippedTexts);
    // The first id past the end, as the ids run from 0 to 57. The row and table below are also one
    // too far, after rows 0 to 2 and tables 0 to 4, and the id -1 must be refused rather than
    // wrapped round.
    EXPECT_THROW(catalogue.At(Transcription, Ingush, 58), std::out_of_range);
    EXPECT_THROW(catalogue.At(Button, 3, 0), std::out_of_range);
    EXPECT_THROW(catalogue.At(Other, Russian, -1), std::out_of_range);
    EXPECT_THROW(catalogue.At(5, Ingush, 0), std::out_of_range);
}

TEST(TextCatalogue, BrokenTablesStopLoadingWithTheTableAndCell) {
    struct Case {
        const char* table;
        std::function<void(nlohmann::json&)> breakIt;
        const char* expected;
    };
    // Each entry makes one change. Erasing index 9 drops the last of ten cells and leaves 9, and
    // the appended cell turns 58 into 59. The last three concern the name a file gives for its
    // table: a value that is not a string appears in the message as JSON, a missing one as an
    // empty pair of quotes.
    const Case cases[] = {
        { "Russian", [](auto& j) { j["Chechen"][17] = ""; }, "table Russian: cell [Chechen, 17] is empty" },
        { "Button", [](auto& j) { j["Ingush"].erase(9); },
          "table Button: row Ingush has 9 cells, expected 10" },
        { "Other", [](auto& j) { j["Russian"][1] = 5; }, "table Other: cell [Russian, 1] is not a string" },
        { "Foreign", [](auto& j) { j.erase("Chechen"); }, "table Foreign: row Chechen is missing" },
        { "Transcription", [](auto& j) { j["Russian"].push_back("x"); },
          "row Russian has 59 cells, expected 58" },
        { "Button", [](auto& j) { j["table"] = 7; }, "table Button: the file names table 7" },
        { "Other", [](auto& j) { j["table"] = nlohmann::json::array({ "Other" }); },
          "table Other: the file names table [\"Other\"]" },
        { "Foreign", [](auto& j) { j.erase("table"); }, "table Foreign: the file names table ''" },
    };
    for (const Case& c : cases) {
        BrokenCatalogue broken(c.table, c.breakIt);
        try {
            TextCatalogue::Load(broken.folder);
            ADD_FAILURE() << "loaded a broken " << c.table;
        } catch (const CatalogueError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected));
            EXPECT_THAT(error.what(), HasSubstr(std::string(c.table) + ".json"));
        }
    }
}

TEST(TextCatalogue, TextThatIsNoJsonStopsLoading) {
    struct Case {
        const char* table;
        const char* text;
    };
    const Case cases[] = {
        { "Button", "{\"table\": \"Button\", \"Ingush\": [" },
        // Valid syntax, but a number no double holds.
        { "Other", "{\"table\": \"Other\", \"Ingush\": [1e999]}" },
        { "Russian", "" },
    };
    for (const Case& c : cases) {
        BrokenCatalogue broken(c.table, std::string(c.text));
        try {
            TextCatalogue::Load(broken.folder);
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const CatalogueError& error) {
            EXPECT_THAT(error.what(), HasSubstr("table " + std::string(c.table) + ": not valid JSON"));
        } catch (const std::exception& error) {
            // nlohmann/json reports a number too large for a double as out_of_range, not as a
            // parse error, so the loader has to turn both into a CatalogueError. Another standard
            // exception ends up here, and the remaining cases still run.
            ADD_FAILURE() << c.text << ": " << error.what();
        }
    }
}
