// The About part's sentences: the facts of About.json put into the screen's own words, the
// review state choosing its sentence, broken files named with what is missing, and the shipped
// files read as they are.

#include "settings/AboutSources.h"
#include "settings/SettingsTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Returns a file of the content folder as it stands in the source tree, whose path DUAS_SOURCE_DIR
// supplies at compile time. A file that cannot be opened gives an empty string, so the failure
// shows later, where the text is parsed.
std::string Read(const std::string& path) {
    std::ifstream in(std::string(DUAS_SOURCE_DIR) + "/content/" + path);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Parsed on the first call and kept for the whole run. Handed out as const because the tests share
// it; the one that needs damaged texts parses a copy of its own.
const SettingsTexts& Texts() {
    static const SettingsTexts texts =
        SettingsTexts::FromJson(Read(SettingsTexts::ContentPath), "Texts.json");
    return texts;
}

// A new value on every call, so a test may flip or erase facts without touching another's. Two
// review flags are true and two false.
nlohmann::json Facts() {
    return nlohmann::json::parse(R"({
      "arabicText": {"package": "pkg", "version": "9.8", "licence": "CC-BY 2.0"},
      "font": {"name": "Some Font", "licence": "OFL 1.1"},
      "recitations": {"synthesizer": "voicer"},
      "awaitingReview": {"foreign": true, "russian": false, "transcriptions": true, "interface": false}
    })");
}

constexpr int Russian { 2 };

} // namespace

TEST(AboutSources, TheFactsGoIntoEachLanguagesSentences) {
    // The facts go through dump() so that they enter as text, by the same door as the shipped
    // file.
    AboutSources about = AboutSources::FromJson(Facts().dump(), "About.json");
    std::vector<AboutSources::Item> items = about.Items(Texts(), Russian);
    // ASSERT, since the lines below index the items and would read past the end of a shorter list.
    ASSERT_EQ(items.size(), 7U);
    EXPECT_EQ(items[0].title, "Арабский текст");
    // The facts hold "CC-BY 2.0" with a plain space, yet a no-break space is expected, as between
    // package and version: a number must not be parted from its name at a line's end.
    EXPECT_EQ(items[0].body, "Усмани, пакет pkg\u00a09.8. Лицензия CC-BY\u00a02.0");
    EXPECT_EQ(items[1].body, "Some Font. Лицензия OFL\u00a01.1");
    EXPECT_EQ(items[2].body, "синтезировано голосом voicer; временно, до записей чтеца");
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        std::vector<AboutSources::Item> row = about.Items(Texts(), language);
        EXPECT_NE(row[0].body.find("pkg\u00a09.8"), std::string::npos);
        EXPECT_NE(row[1].body.find("Some Font"), std::string::npos);
        EXPECT_NE(row[2].body.find("voicer"), std::string::npos);
        EXPECT_EQ(row[0].body.find('{'), std::string::npos) << "every placeholder filled";
    }
}

TEST(AboutSources, TheReviewStateChoosesTheSentence) {
    // Here kind is the key under awaitingReview and item the place of its sentence in Items().
    // Foreign and russian share item 3, which is why the body is searched and not compared whole.
    struct Case {
        const char* kind;
        std::size_t item;
        SettingsTexts::Key awaiting;
        SettingsTexts::Key reviewed;
    } cases[] = {
        { "foreign", 3, SettingsTexts::Key::ForeignAwaiting, SettingsTexts::Key::ForeignReviewed },
        { "russian", 3, SettingsTexts::Key::RussianAwaiting, SettingsTexts::Key::RussianReviewed },
        { "transcriptions", 4, SettingsTexts::Key::TranscriptionsAwaiting,
          SettingsTexts::Key::TranscriptionsReviewed },
        { "interface", 5, SettingsTexts::Key::InterfaceAwaiting, SettingsTexts::Key::InterfaceReviewed },
    };
    for (const Case& c : cases) {
        for (bool awaiting : { true, false }) {
            SCOPED_TRACE(std::string(c.kind) + (awaiting ? " awaiting" : " reviewed"));
            nlohmann::json facts = Facts();
            // Changes one flag and leaves the other three as Facts() has them, so the sentence can
            // only follow its own flag.
            facts["awaitingReview"][c.kind] = awaiting;
            AboutSources about = AboutSources::FromJson(facts.dump(), "About.json");
            EXPECT_EQ(about.AwaitingReview(c.kind), awaiting);
            std::string body = about.Items(Texts(), Russian).at(c.item).body;
            const std::string& said = Texts().Get(awaiting ? c.awaiting : c.reviewed, Russian);
            const std::string& notSaid = Texts().Get(awaiting ? c.reviewed : c.awaiting, Russian);
            EXPECT_NE(body.find(said), std::string::npos) << body;
            // Shows that a choice was made: a body holding both sentences would pass the line
            // above. It also needs texts where neither sentence contains the other.
            EXPECT_EQ(body.find(notSaid), std::string::npos) << body;
        }
    }
}

TEST(AboutSources, ABrokenFileNamesWhatIsMissing) {
    struct Case {
        const char* what;
        nlohmann::json::json_pointer at;
        const char* named;
    } cases[] = {
        { "no version", nlohmann::json::json_pointer("/arabicText/version"), "arabicText.version" },
        { "no font", nlohmann::json::json_pointer("/font"), "font.name" },
        { "no synthesizer", nlohmann::json::json_pointer("/recitations/synthesizer"),
          "recitations.synthesizer" },
        { "no review state", nlohmann::json::json_pointer("/awaitingReview/russian"),
          "awaitingReview.russian" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json facts = Facts();
        // Splits the path into the object and its key: "/arabicText/version" erases "version" from
        // arabicText, while "/font" has the root as parent and loses the whole object. The error
        // must then name the value that was wanted, font.name.
        facts[c.at.parent_pointer()].erase(c.at.back());
        try {
            AboutSources::FromJson(facts.dump(), "About.json");
            // Reached only when nothing was thrown; without it an accepted file would pass the
            // test unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("About.json"), std::string::npos) << error.what();
        }
    }
    // Valid JSON of the wrong shape, then JSON that breaks off. Both must arrive as
    // SettingsContentError, not as an exception of the JSON library.
    EXPECT_THROW(AboutSources::FromJson("[1, 2]", "About.json"), SettingsContentError);
    EXPECT_THROW(AboutSources::FromJson("{", "About.json"), SettingsContentError);
}

TEST(SettingsTexts, AMissingTextIsNamedWithItsRow) {
    nlohmann::json texts = nlohmann::json::parse(Read(SettingsTexts::ContentPath));
    texts["Chechen"].erase("repeat");
    try {
        SettingsTexts::FromJson(texts.dump(), "Texts.json");
        ADD_FAILURE() << "accepted";
    } catch (const SettingsContentError& error) {
        // Compares the whole message, so a change of its wording has to be made here too.
        EXPECT_STREQ(error.what(), "Texts.json: row \"Chechen\" has no text \"repeat\"");
    }
}

// The shipped facts are what SOURCES.md says (tools/content/about writes them, tools/check-style
// checks they are current); here they are read as the app reads them.
TEST(AboutSources, TheShippedFactsReadAsSourcesSaysThem) {
    AboutSources about = AboutSources::FromJson(Read(AboutSources::ContentPath), "About.json");
    std::vector<AboutSources::Item> items = about.Items(Texts(), Russian);
    EXPECT_EQ(items[0].body, "Усмани, пакет quran-json\u00a03.1.2. Лицензия CC-BY-SA\u00a04.0");
    // Only the last space, the one before the number, is a no-break space; those inside the
    // licence's name stay plain.
    EXPECT_EQ(items[1].body, "Amiri Quran. Лицензия SIL Open Font License\u00a01.1");
    EXPECT_NE(items[2].body.find("espeak-ng"), std::string::npos);
}
