/*
 * Checks reading and writing JSON through round trips and refusals. Accepted text is parsed and
 * written back in compact form, so one string comparison covers values, key order and spacing
 * together. Refused text must end in std::runtime_error, with the caller's name for the source in
 * the message where one was given.
 */
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::ParseJson;
using engine::ToCompactJson;

TEST(Json, CompactTextKeepsKeyOrderAndHasNoWhiteSpace) {
    nlohmann::ordered_json record;
    record["_amountOfSavedPages"] = 2;
    record["_sectionsID"] = { 0, 0 };
    record["_pageID"] = { 2, 0 };
    record["_textID"] = { 2, 0 };
    record["_languageID"] = { 1, 2 };
    record["_empty"] = nlohmann::ordered_json::array();

    EXPECT_EQ(ToCompactJson(record),
              R"({"_amountOfSavedPages":2,"_sectionsID":[0,0],"_pageID":[2,0],"_textID":[2,0],)"
              R"("_languageID":[1,2],"_empty":[]})");
}

// Keys in the order z, a, t would come back as a, t, z from a container that sorts them. The text
// also has to keep its escaped quotes and its unescaped Cyrillic letters.
TEST(Json, ParsedTextWritesBackUnchanged) {
    for (std::string text : {
             R"({"_amountOfSavedPages":0,"_sectionsID":[],"_pageID":[],"_textID":[],"_languageID":[]})",
             R"({"z":1,"a":{"y":[true,null],"b":-3},"t":"Нохчийн \"с\" у́"})",
         })
        EXPECT_EQ(ToCompactJson(ParseJson(text)), text);
}

TEST(Json, ParseAcceptsWhiteSpaceAroundTokens) {
    EXPECT_EQ(ToCompactJson(ParseJson(" {\n\t\"b\" : [ 1 , 2 ] ,\r\n \"a\" : 0 }\n")),
              R"({"b":[1,2],"a":0})");
}

TEST(Json, MalformedTextIsAnErrorNamingItsOriginAndPosition) {
    for (std::string text : { "", "{", "{\"a\":}", "[1,2", "nul", "{} x", "{'a':1}", "[1,]" }) {
        SCOPED_TRACE(text);
        try {
            ParseJson(text, "preferences entry \"Save\"");
            ADD_FAILURE() << "parsed";
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("preferences entry \"Save\""), std::string::npos) << message;
            EXPECT_NE(message.find("column"), std::string::npos) << message;
        }
    }
}

TEST(Json, ANumberPastADoublesRangeIsAnErrorNamingItsOrigin) {
    try {
        // 1e999 is well-formed JSON, but the largest finite double is about 1.8e308.
        ParseJson(R"({"a":1e999})", "preferences entry \"Save\"");
        ADD_FAILURE() << "parsed";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("preferences entry \"Save\""), std::string::npos)
            << error.what();
    }
}

TEST(Json, NestingIsCountedOutsideStringsOnly) {
    struct Case {
        std::string text;
        int limit;
        bool deeper;
    };
    // The limit itself is still allowed: {"a":[1,[2]]} opens three levels, so it passes 3 and
    // exceeds 2. In ["\\", [[]]] the escaped backslash leaves the next quote free to close the
    // string, so the brackets after it count and reach three.
    const Case cases[] = {
        { R"({"a":[1,[2]]})", 3, false },
        { R"({"a":[1,[2]]})", 2, true },
        { R"(["[[[[", "\"[[[["])", 1, false },
        { R"(["\\", [[]]])", 2, true },
        { std::string(100'000, '[') + std::string(100'000, ']'), 256, true },
        { "", 0, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::NestsDeeperThan(c.text, c.limit), c.deeper)
            << c.text.substr(0, 30) << " limit " << c.limit;
    // The brackets balance, so only the depth of 1000 can make ParseJson refuse this text.
    EXPECT_THROW(engine::ParseJson(std::string(1000, '[') + std::string(1000, ']')), std::runtime_error);
}
