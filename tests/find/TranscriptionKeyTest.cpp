// Reading the transcription's key the content pipeline wrote: a sound file reads whole, a broken
// one fails with the file and what is missing, never with a key that shows holes.

#include "find/TranscriptionKey.h"
#include "find/PageReferences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three different letters, so a text read under the wrong language shows.
const std::string Row = R"({"Ingush": "i", "Chechen": "c", "Russian": "r"})";

// The sign is pasted in as raw JSON, which lets a case pass a broken one inside an otherwise sound
// file. It is the only sign of the only group, hence "group 0 sign 0" in the messages.
std::string KeyWith(const std::string& sign) {
    return R"({"intro": )" + Row + R"(, "groups": [{"title": )" + Row + R"(, "text": )" + Row +
           R"(, "signs": [)" + sign + "]}]}";
}

const std::string GoodSign =
    R"({"name": "алиф", "sign": {"Ingush": "а́а", "Chechen": "а́а", "Russian": "а́"},
        "example": {"Ingush": "кама́а", "Chechen": "кама́а", "Russian": "кама́"}})";

} // namespace

// Texts are indexed in the order Ingush 0, Chechen 1, Russian 2, so index 2 of the intro must give
// "r".
TEST(TranscriptionKey, ReadsEachTextByLanguage) {
    TranscriptionKey key = TranscriptionKey::FromJson(KeyWith(GoodSign), "key.json");
    ASSERT_EQ(key.Groups().size(), 1U);
    EXPECT_EQ(key.Intro()[2], "r");
    ASSERT_EQ(key.Groups()[0].signs.size(), 1U);
    const TranscriptionKey::Sign& sign = key.Groups()[0].signs[0];
    EXPECT_EQ(sign.name, "алиф");
    EXPECT_EQ(sign.sign[0], "а́а");
    EXPECT_EQ(sign.example[2], "кама́");
}

TEST(TranscriptionKey, ABrokenFileNamesItselfAndWhatIsMissing) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // Text that doesn't parse gets the same complaint as JSON of the wrong kind. An empty text
    // counts as missing. The sign with only Ingush lacks two languages, and the message names
    // Chechen, the first of them in index order.
    const Case cases[] = {
        { "no JSON", "{", "key.json: expected an object" },
        { "no groups", R"({"intro": )" + Row + "}", "\"groups\" is missing" },
        { "an empty list of groups", R"({"intro": )" + Row + R"(, "groups": []})",
          "must be a list of groups" },
        { "a language missing", KeyWith(R"({"name": "x", "sign": {"Ingush": "а"}, "example": )" + Row + "}"),
          "group 0 sign 0: no text for Chechen" },
        { "an empty example",
          KeyWith(R"({"name": "x", "sign": )" + Row +
                  R"(, "example": {"Ingush": "", "Chechen": "c", "Russian": "r"}})"),
          "sign 0 example: no text for Ingush" },
        { "a name that is no text", KeyWith(R"({"name": 3, "sign": )" + Row + R"(, "example": )" + Row + "}"),
          "\"name\" must be a text" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            TranscriptionKey::FromJson(c.text, "key.json");
            // Reached only when nothing was thrown; without it a broken file that reads would pass
            // unnoticed.
            ADD_FAILURE() << "read without complaint";
        } catch (const ReferencesError& error) {
            // Only part of the message is compared, and the whole of it is printed on a mismatch.
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}
