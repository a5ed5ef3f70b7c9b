// Timing files: the committed ones fit their clips and pictures, and a broken one leaves the
// page without the light with one log line naming the file and the fault.

#include "recitation/WordTiming.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "tests/support/ExpectLoggedError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The box checks measure against this size, and one expected log message spells it out as
// 1000x300.
const engine::Vec2 Picture { 1000, 300 };

// Two words in a 2 s clip: the shape every case below breaks in one place.
const char* GoodFile = R"({"words": [
  {"start": 0.3, "end": 0.8, "box": [800, 10, 150, 120], "transcription": {"Ingush": [1, 7], "Chechen": [1, 7], "Russian": [1, 6]}},
  {"start": 0.8, "end": 1.5, "box": [600, 10, 180, 120], "transcription": {"Ingush": [8, 12], "Chechen": [8, 12], "Russian": [7, 10]}}
]})";

// One way to break a timing file, with the number of words the picture is said to have. For the
// two count cases the text stays good and only that number is wrong.
struct BrokenCase {
    const char* what;
    std::string text;
    int pictureWords;
    // A piece of the log line that says what is wrong.
    const char* says;
};

// Changes the first match only, so the searched text must be unique to the word meant. If it is
// not found, replace throws, and a case cannot silently test the unbroken file.
std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = GoodFile;
    text.replace(text.find(from), from.size(), to);
    return text;
}

} // namespace

TEST(WordTiming, ABrokenFileLightsNothingAndLogsOneLineNamingItAndTheFault) {
    // Each row trips one check. A box at x 900 with width 180 ends at 1080, outside the 1000 wide
    // picture. A start of 0.5 falls before word 0 ends at 0.8, and an end of 2.5 lies beyond the 2
    // s clip. The range [8, 8] counts as empty, so the second number of a range is exclusive, and
    // [5, 12] runs into the [1, 7] of the word before.
    const BrokenCase cases[] = {
        { "not JSON", "{\"words\": [", 2, "not JSON" },
        { "empty", "", 2, "not JSON" },
        { "no list", R"({"word": []})", 2, "no \"words\" list" },
        { "fewer words than the picture", GoodFile, 3, "names 2 words, the picture has 3" },
        { "more words than the picture", GoodFile, 1, "names 2 words, the picture has 1" },
        { "out of order", Replaced("\"start\": 0.8, \"end\": 1.5", "\"start\": 0.5, \"end\": 1.5"), 2,
          "before word 0 ends" },
        { "ends before it starts", Replaced("\"start\": 0.3, \"end\": 0.8", "\"start\": 0.7, \"end\": 0.4"),
          2, "runs from 0.7 to 0.4" },
        { "past the clip's end", Replaced("\"end\": 1.5", "\"end\": 2.5"), 2, "past the clip's end" },
        { "a time that is text", Replaced("\"start\": 0.3", "\"start\": \"0.3\""), 2,
          "start is not a number" },
        { "a negative start", Replaced("\"start\": 0.3", "\"start\": -0.3"), 2, "runs from -0.3" },
        { "a box outside the picture", Replaced("[600, 10, 180, 120]", "[900, 10, 180, 120]"), 2,
          "not inside the 1000x300 picture" },
        { "a box of three numbers", Replaced("[600, 10, 180, 120]", "[600, 10, 180]"), 2,
          "not [x, y, w, h]" },
        { "a row missing", Replaced(", \"Russian\": [7, 10]", ""), 2, "Russian range" },
        { "an empty range", Replaced("\"Chechen\": [8, 12]", "\"Chechen\": [8, 8]"), 2, "Chechen range" },
        { "overlapping ranges", Replaced("\"Ingush\": [8, 12]", "\"Ingush\": [5, 12]"), 2, "overlaps" },
        { "a word that is a number", R"({"words": [3, 4]})", 2, "word 0 is not an object" },
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLoggedError logged(c.says);
        EXPECT_FALSE(WordTiming::Parse("recitations/9.words.json", c.text, 2.0, c.pictureWords, Picture));
        // An assertion and not an expectation, because the next statement reads the first line and
        // would be out of bounds without one.
        ASSERT_EQ(logged.Lines().size(), 1U);
        EXPECT_NE(logged.Lines()[0].find("recitations/9.words.json: "), std::string::npos)
            << logged.Lines()[0];
    }
    {
        SCOPED_TRACE("missing");
        ExpectLoggedError logged("/nonexistent/recitations/9.words.json: cannot open");
        // Load reports a file it cannot open by itself, with the path in front, and returns
        // nothing just as Parse does.
        EXPECT_FALSE(WordTiming::Load("/nonexistent/recitations/9.words.json", 2.0, 2, Picture));
        EXPECT_EQ(logged.Lines().size(), 1U);
    }
    // A good file logs nothing (the test program fails a test on any line it did not declare).
    EXPECT_TRUE(WordTiming::Parse("good", GoodFile, 2.0, 2, Picture));
}

TEST(WordTiming, TheWordAtATimeIsTheOneWhoseSpanHoldsIt) {
    std::optional<WordTiming> timing = WordTiming::Parse("good", GoodFile, 2.0, 2, Picture);
    ASSERT_TRUE(timing);
    // A span includes its start and excludes its end. At 0.8, where word 0 ends and word 1 starts,
    // the answer is word 1, and at 1.5 there is no word, which is -1.
    const std::pair<double, int> cases[] = { { 0, -1 },  { 0.29, -1 }, { 0.3, 0 },  { 0.79, 0 },
                                             { 0.8, 1 }, { 1.49, 1 },  { 1.5, -1 }, { 1.9, -1 } };
    for (auto [seconds, word] : cases)
        EXPECT_EQ(timing->WordAt(seconds), word) << seconds;
}

// What the content pipeline committed fits what the app checks: every clip keeps its light.
TEST(WordTiming, EveryCommittedTimingFileFitsItsClipAndPicture) {
    // The paths start at the source tree, so this reads the committed content and not a test copy.
    // If the counts file cannot be read, the JSON parser throws and the test fails.
    std::ifstream countsFile(std::string(DUAS_SOURCE_DIR) + "/content/arabic/word-counts.json");
    std::vector<int> counts = nlohmann::json::parse(countsFile)["counts"];
    // The loop below indexes the counts by ID, so their number must be certain before it runs.
    ASSERT_EQ(counts.size(), 58U);
    // One ID ties together the clip, the picture, the timing file and the word count. A change to
    // any one of them can make the others stop fitting.
    for (int id = 0; id < 58; ++id) {
        std::string content = std::string(DUAS_SOURCE_DIR) + "/content/";
        // The length is taken from the clip itself, so a recording cut shorter than its last word
        // is caught here.
        double length = engine::AudioClip(content + "recitations/" + std::to_string(id) + ".ogg").Length();
        engine::Picture picture(content + "arabic/" + std::to_string(id) + ".png");
        engine::Vec2 size { static_cast<float>(picture.Width()), static_cast<float>(picture.Height()) };
        EXPECT_TRUE(WordTiming::Load(content + "recitations/" + std::to_string(id) + ".words.json", length,
                                     counts[static_cast<std::size_t>(id)], size))
            << id;
    }
}
