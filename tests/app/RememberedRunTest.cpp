// What the app remembers across restarts: the language and the last page read, each under its
// own key; every start is still in Ingush, and the start screen's continue control opens that
// page in that language; a fresh install remembers nothing and starts as before; a broken
// value counts as none, with one line naming its key.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Each test drives the app with a script of taps, drags and waits inside its own Workspace, then
// reads the dumps, the error text or the preference files. Runs started from one Workspace share
// its prefs folder, which is how a restart is played: the first run leaves its values there and
// the second finds them. Broken values are planted in that folder before the app starts.
const std::string Continue = "/Canvas/Chapters/Start/Continue";

// Returns a reference, not a copy, so the dump must be a named variable that outlives its use.
const nlohmann::json& Place(const nlohmann::json& dump) {
    return ComponentAt(dump, "/Canvas/App", "RememberedPlace")["state"];
}

// Counts line ends, so a last line without one would not be counted.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

} // namespace

TEST(RememberedRun, TheLanguageAndTheLastPageComeBackAfterARestart) {
    Workspace w;
    // The fresh dump comes before the first tap, while nothing is remembered yet. Two drags then
    // turn section 3 from index 0 to index 2, and the wait after each lets the carousel settle
    // before the next.
    RunResult first =
        w.App("frames 2\ndump " + w.File("fresh.json") +
              "\ntap /Canvas/Chapters/Start/Languages/Chechen\ntap /Canvas/Chapters/Start/Book\n"
              "tap /Canvas/Chapters/Menu/Scroll/Content/Entry3\nframes 2\n"
              "drag 900 1000 200 1000 8\nwait 1\ndrag 900 1000 200 1000 8\nwait 1\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    nlohmann::json fresh = w.Dump("fresh.json");
    EXPECT_FALSE(NodeAt(fresh, Continue)["active"]) << "a first start offers nothing to continue";
    EXPECT_EQ(fresh["language"], 0);

    // The first dump must precede the tap on the continue control, because that tap changes the
    // language from 0 to 1.
    RunResult second = w.App("frames 2\ndump " + w.File("again.json") + "\ntap " + Continue +
                             "\nframes 2\ndump " + w.File("page.json") + "\n");
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_EQ(second.errors, "");
    nlohmann::json again = w.Dump("again.json");
    EXPECT_EQ(again["language"], 0) << "every start is in Ingush";
    EXPECT_TRUE(NodeAt(again, Continue)["active"]);
    EXPECT_EQ(LabelText(again, Continue + "/Face/Heading"), "Д1ахо");
    EXPECT_EQ(LabelText(again, Continue + "/Face/Label"), "Зулам деча нахах лоравергволаш дешаш дола ду1аш");
    // The label counts from one: page index 2 reads as 3 of the section's 10.
    EXPECT_EQ(LabelText(again, Continue + "/Face/Count/Label"), "3/10");
    nlohmann::json page = w.Dump("page.json");
    EXPECT_EQ(page["language"], 1) << "the page comes back in the language it was read in";
    EXPECT_EQ(ComponentAt(page, "/Canvas/App", "MainController")["fields"]["chapterIsOpenNowID"], 2);
    EXPECT_EQ(
        ComponentAt(page, "/Canvas/Chapters/Sections/Section3", "SnappingCarousel")["state"]["selectedIndex"],
        2);
}

TEST(RememberedRun, AFreshInstallWritesNothingUntilTheReaderChangesSomething) {
    Workspace w;
    RunResult run = w.App("frames 5\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Looked at after the run has ended, so a write on the way out would be caught too.
    EXPECT_FALSE(std::filesystem::exists(w.folder / "prefs" / "Language"));
    EXPECT_FALSE(std::filesystem::exists(w.folder / "prefs" / "LastPage"));
}

TEST(RememberedRun, ABrokenValueStartsAsAFirstStartWithOneLineNamingItsKey) {
    // The language and lastPage members are the raw text of the preference files; null leaves that
    // file out.
    struct Case {
        const char* what;
        const char* language;
        const char* lastPage;
        int logLines;
        const char* names;
    };
    // A stored page reads section:page, both from zero. "3:2x" begins like a valid place, so it
    // shows that the whole value must parse, while "3:99" parses but lies past section 3's ten
    // pages.
    const Case cases[] = {
        { "a language past the three", "7", nullptr, 1, "\"Language\"" },
        { "a language that is no number", "{Ingush}", nullptr, 1, "\"Language\"" },
        { "a page that is no page", nullptr, "three", 1, "\"LastPage\"" },
        { "a page with junk after it", nullptr, "3:2x", 1, "\"LastPage\"" },
        // The book changed, not the file: dropped without a word.
        { "a page the book no longer has", nullptr, "3:99", 0, "" },
        { "a section the book no longer has", nullptr, "12:0", 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace w;
        if (c.language)
            std::ofstream(w.folder / "prefs" / "Language") << c.language;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the app starts.
        if (c.lastPage)
            std::ofstream(w.folder / "prefs" / "LastPage") << c.lastPage;
        RunResult run = w.App("frames 2\ndump " + w.File("start.json") + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        nlohmann::json start = w.Dump("start.json");
        EXPECT_EQ(start["language"], 0);
        EXPECT_FALSE(NodeAt(start, Continue)["active"]);
        // A section of -1 means that no place is remembered.
        EXPECT_EQ(Place(start)["section"], -1);
        EXPECT_EQ(Lines(run.errors), c.logLines) << run.errors;
        EXPECT_NE(run.errors.find(c.names), std::string::npos) << run.errors;
    }
}
