/*
 * Checks WordTable from both ends: FromJson turns good JSON into a table that answers by key and
 * language, while Read hands back a message for each broken text. Both tests pass the same key
 * list and file name, so every expected message begins with "t.json".
 */
#include "texts/WordTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A key's place here is its index in Get: 0 is "open", 1 is "close".
constexpr const char* Names[] = { "open", "close" };

const std::string Good = R"({"Ingush": {"open": "ДIайелла", "close": "ДIакъовла"},
                             "Chechen": {"open": "Схьаелла", "close": "ДIакъовла"},
                             "Russian": {"open": "Открыть", "close": "Закрыть"}})";

} // namespace

TEST(WordTable, ReadsEveryKeyOfEveryRow) {
    WordTable table = WordTable::FromJson<std::runtime_error>(Good, "t.json", Names);
    EXPECT_EQ(table.Get(0, 0), "ДIайелла");
    EXPECT_EQ(table.Get(0, 1), "Схьаелла");
    EXPECT_EQ(table.Get(1, 2), "Закрыть");
    // Two keys and three languages make 2 and 3 the first indices past either end.
    EXPECT_THROW(table.Get(2, 0), std::out_of_range);
    EXPECT_THROW(table.Get(0, 3), std::out_of_range);
}

// The line names the file, then the first row and key that fail, in the rows' order.
TEST(WordTable, ABrokenTableSaysItsFirstFault) {
    struct Case {
        const char* what;
        std::string json;
        const char* says;
    };
    // Some texts hold several faults: "a key missing" lacks the Chechen row too, yet the message
    // is about "close", so a row's keys are checked before the next row is looked for.
    const Case cases[] = {
        { "no JSON", "{", "t.json: expected an object with the rows Ingush, Chechen and Russian" },
        { "a list", "[]", "t.json: expected an object with the rows Ingush, Chechen and Russian" },
        { "a row missing", R"({"Ingush": {"open": "a", "close": "b"}, "Russian": {}})",
          "t.json: row \"Chechen\" is missing" },
        { "a row that is no object", R"({"Ingush": "a"})", "t.json: row \"Ingush\" is missing" },
        { "a key missing", R"({"Ingush": {"open": "a"}})", "t.json: row \"Ingush\" has no text \"close\"" },
        { "an empty text", R"({"Ingush": {"open": "", "close": "b"}})",
          "t.json: row \"Ingush\" has no text \"open\"" },
        { "a number", R"({"Ingush": {"open": 1, "close": "b"}})",
          "t.json: row \"Ingush\" has no text \"open\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto read = WordTable::Read(c.json, "t.json", Names);
        // ASSERT leaves the test on failure, before std::get could throw for the wrong
        // alternative.
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), c.says);
    }
}
