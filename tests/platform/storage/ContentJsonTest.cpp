#include "platform/storage/ContentJson.h"
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The value with the kind of every number: an unsigned and a signed 7 print alike.
template <class J> std::string Shape(const J& value) {
    std::string out;
    switch (value.type()) {
    case nlohmann::json::value_t::array:
        out += '[';
        for (const J& item : value)
            out += Shape(item) + ',';
        return out + ']';
    case nlohmann::json::value_t::object:
        out += '{';
        for (const auto& [key, item] : value.items())
            out += key + ':' + Shape(item) + ',';
        return out + '}';
    case nlohmann::json::value_t::number_unsigned:
        return "u" + value.dump();
    case nlohmann::json::value_t::number_integer:
        return "i" + value.dump();
    case nlohmann::json::value_t::number_float:
        return "f" + value.dump();
    default:
        return value.dump();
    }
}

// What the library's own parser makes of `text`: the value's shape, or its error.
template <class J> std::string LibraryReading(const std::string& text) {
    try {
        return Shape(J::parse(text));
    } catch (const nlohmann::json::exception& error) {
        return std::string("error: ") + error.what();
    }
}

template <class J> std::string ContentReading(const std::string& text) {
    try {
        return Shape(engine::ParseContentJson<J>(text));
    } catch (const nlohmann::json::exception& error) {
        return std::string("error: ") + error.what();
    }
}

std::string ContentReadingWithin(const std::string& text, int limit) {
    try {
        std::optional<nlohmann::json> read = engine::ParseContentJsonWithin<nlohmann::json>(text, limit);
        return read ? Shape(*read) : "too deep";
    } catch (const nlohmann::json::exception& error) {
        return std::string("error: ") + error.what();
    }
}

template <class J> void ExpectBothReadAlike(const std::string& text, const std::string& what) {
    EXPECT_EQ(ContentReading<J>(text), LibraryReading<J>(text)) << what;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Well-formed text gives the library's value, number kinds and key order included; text the
// fast parser refuses gives the library's value or its error message, word for word.
TEST(ContentJson, ReadsEveryTextAsTheLibrarysParser) {
    const std::string texts[] = {
        R"({"z":1,"a":{"y":[true,null,false],"b":-3},"t":"Нохчийн \"с\" у́"})",
        " {\n\t\"b\" : [ 1 , 2 ] ,\r\n \"a\" : 0 }\n",
        R"({"a":1,"b":2,"a":3})",
        R"([0, 7, -7, 1.0, 1E2, -1.5e-3, 0.1, 2.5e-308, 1.7976931348623157e308])",
        R"([18446744073709551615, -9223372036854775808, 9223372036854775807, 9223372036854775808])",
        R"([100000000000000000000, -9223372036854775809, 1e999, -1e999])",
        R"(["\u00e9\ud83d\ude00", "\u0000", "\/\\\b\f\n\r\t"])",
        R"("\ud800")",
        R"("\udc00x")",
        "\"\xff\"",
        "\"\xc3\"",
        "\"a\tb\"",
        "\xEF\xBB\xBF{\"bom\":1}",
        "",
        "   ",
        "{",
        "[1,]",
        "{} x",
        "{'a':1}",
        "nul",
        "true",
        "  7 ",
        "01",
        "-",
        "1.",
        ".5",
        "[1e]",
        R"({"a" 1})",
        R"({"a":1,})",
        std::string(1500, '[') + std::string(1500, ']'),
        std::string("[\"a\0b\"]", 7),
    };
    for (const std::string& text : texts) {
        ExpectBothReadAlike<nlohmann::json>(text, text.substr(0, 40));
        ExpectBothReadAlike<nlohmann::ordered_json>(text, text.substr(0, 40));
    }
}

// The bound holds to the level, however the fast parser counts its own depth: text that nests
// to the limit reads as the library reads it, one level more reads as nothing, broken or not,
// and broken text within the limit fails with the library's own error.
TEST(ContentJson, BoundsTheNestingToTheLevel) {
    auto nested = [](int levels, const std::string& inside) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += i % 2 ? "{\"k\":" : "[";
        text += inside;
        for (int i = levels - 1; i >= 0; --i)
            text += i % 2 ? "}" : "]";
        return text;
    };
    for (int limit : { 1, 2, 3, 4, engine::MaxJsonNesting }) {
        std::string atLimit = nested(limit, "7");
        std::optional<nlohmann::ordered_json> read =
            engine::ParseContentJsonWithin<nlohmann::ordered_json>(atLimit, limit);
        ASSERT_TRUE(read.has_value()) << limit;
        EXPECT_EQ(Shape(*read), Shape(nlohmann::ordered_json::parse(atLimit))) << limit;
        EXPECT_FALSE(engine::ParseContentJsonWithin<nlohmann::json>(nested(limit + 1, "7"), limit)) << limit;
        EXPECT_FALSE(engine::ParseContentJsonWithin<nlohmann::json>(nested(limit + 1, "7,"), limit)) << limit;
        std::string broken = nested(limit, "7,");
        EXPECT_EQ(ContentReadingWithin(broken, limit), LibraryReading<nlohmann::json>(broken)) << limit;
    }
}

// The one difference the fast parser documents: it cannot tell "-0" from "0".
TEST(ContentJson, MinusZeroIsAnUnsignedZero) {
    EXPECT_EQ(Shape(engine::ParseContentJson<nlohmann::json>("[-0]")), "[u0,]");
    EXPECT_EQ(nlohmann::json::parse("[-0]"), engine::ParseContentJson<nlohmann::json>("[-0]"));
}

TEST(ContentJson, ReadsTheShippedContentAsTheLibrarysParser) {
    const std::filesystem::path content = DUAS_SOURCE_DIR "/content";
    ExpectBothReadAlike<nlohmann::ordered_json>(FileText(content / "scene.json"), "scene.json");
    for (const auto& entry : std::filesystem::directory_iterator(content / "texts")) {
        if (entry.path().extension() == ".json")
            ExpectBothReadAlike<nlohmann::json>(FileText(entry.path()), entry.path().string());
    }
}
