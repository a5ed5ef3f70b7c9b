// The contents and the search on the real scene: opened from the menu, a page opened from
// each with the carousel standing on it, the search following every keystroke, forgiving the
// palochka typed as 1, saying so when nothing matches, and the back control returning.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These paths serve both the tap lines of the scripts and the lookups in the dumps, so a node
// renamed in the scene breaks both uses.
const std::string Contents = "/Canvas/Chapters/Contents";
const std::string Search = "/Canvas/Chapters/Search";
const std::string Field = Search + "/Bar/Field";
const std::string Results = Search + "/Scroll/Content/Results";
// The first line, "frames 2\n", is nine characters long, and the bad input test cuts it off with
// substr(9) to put its own start in front. A change to that line has to change the 9 as well.
const std::string ToMenu = "frames 2\ntap /Canvas/Chapters/Start/Book\nframes 2\n";

// In these tests 1 goes with the menu showing and 2 with a section open.
int OpenChapter(const nlohmann::json& dump) {
    return ComponentAt(dump, "/Canvas/App", "MainController")["fields"]["chapterIsOpenNowID"];
}

// Hands back a reference, so callers keep the dump in a named variable while they read the result.
const nlohmann::json& SearchState(const nlohmann::json& dump) {
    return ComponentAt(dump, Search, "SearchScreen")["state"];
}

} // namespace

TEST(FindRun, TheContentsListEveryPageAndOpenOneWithTheCarouselOnIt) {
    Workspace w;
    // One run covers three states: contents opened and left by Back, opened again, then entry 6
    // tapped. The frames after a tap let the app act on it before the dump is taken.
    RunResult run = w.App(ToMenu + "tap /Canvas/Chapters/Menu/Bar/Contents\nframes 2\ntap " + Contents +
                          "/Bar/Back\nframes 2\ndump " + w.File("back.json") +
                          "\ntap /Canvas/Chapters/Menu/Bar/Contents\nframes 2\ndump " +
                          w.File("contents.json") + "\ntap " + Contents +
                          "/Scroll/Content/ContentsEntry6\nframes 2\ndump " + w.File("page.json") + "\n");
    // A failed run may not have written its dumps, so the test stops here instead of reading them.
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json contents = w.Dump("contents.json");
    EXPECT_TRUE(NodeAt(contents, Contents)["active"]);
    EXPECT_FALSE(NodeAt(contents, "/Canvas/Chapters/Menu")["active"]);
    // The count is tied to the real content: adding or removing an entry there means changing it
    // here.
    EXPECT_EQ(ComponentAt(contents, Contents, "ContentsScreen")["state"]["entryCount"], 58);
    // The comparison is exact, so the no-break spaces count: ordinary spaces in the reference
    // would fail.
    EXPECT_EQ(LabelText(contents, Contents + "/Scroll/Content/ContentsEntry6/Reference"),
              "Али\u00a0Имран\u00a03:38");
    EXPECT_EQ(LabelText(contents, Contents + "/Scroll/Content/ContentsHeading1/Title"),
              "Дезал бехаш, царна беркат дехаш деш дола ду1аш");
    EXPECT_EQ(LabelText(contents, Contents + "/Bar/Title"), "Чулоацам");

    // Page 6 is the second page of section 1; it fills the screen at once, no swipe needed.
    nlohmann::json page = w.Dump("page.json");
    EXPECT_EQ(OpenChapter(page), 2);
    EXPECT_FALSE(NodeAt(page, Contents)["active"]);
    EXPECT_TRUE(NodeAt(page, "/Canvas/Chapters/Sections/Section1")["active"]);
    // Both the index and the node names count from zero: the first page is Page, the second is
    // Page1 with index 1.
    EXPECT_EQ(
        ComponentAt(page, "/Canvas/Chapters/Sections/Section1", "SnappingCarousel")["state"]["selectedIndex"],
        1);
    // The left edge at 0, give or take one unit, shows the carousel already at rest on the page
    // and not still sliding towards it.
    EXPECT_NEAR(NodeAt(page, "/Canvas/Chapters/Sections/Section1/Pages/Page1")["rect"][0].get<double>(), 0,
                1);
    EXPECT_EQ(
        ComponentAt(page, "/Canvas/Chapters/Sections/Section1/Pages/Page1", "Page")["fields"]["textsID"], 6);

    nlohmann::json back = w.Dump("back.json");
    EXPECT_EQ(OpenChapter(back), 1);
    EXPECT_TRUE(NodeAt(back, "/Canvas/Chapters/Menu")["active"]);
    EXPECT_FALSE(NodeAt(back, Contents)["active"]);
}

TEST(FindRun, TheSearchFollowsTypingAndOpensAResultsPage) {
    Workspace w;
    // Nothing taps the field before typing, because the screen opens with the focus in it. The
    // second text line adds to the first, giving хьаг1, so Clear must come before the next query.
    RunResult run = w.App(ToMenu + "tap /Canvas/Chapters/Menu/Bar/Search\nframes 2\ndump " +
                          w.File("open.json") + "\ntext хьаг\nframes 1\ndump " + w.File("typed3.json") +
                          "\ntext 1\nframes 2\ndump " + w.File("palochka.json") + "\ntap " + Field +
                          "/Face/Clear\nframes 1\ntext Та Ха 20\nframes 2\ndump " + w.File("taha.json") +
                          "\ntap " + Results + "/PageResult1\nframes 2\ndump " + w.File("page.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json open = w.Dump("open.json");
    EXPECT_TRUE(NodeAt(open, Search)["active"]);
    EXPECT_TRUE(ComponentAt(open, Field, "TextField")["state"]["focused"]);
    EXPECT_TRUE(open["textInput"]) << "the keyboard shows with the focus";
    EXPECT_FALSE(NodeAt(open, "/Canvas/Chapters/Sections")["active"])
        << "no page is laid out behind the search";
    EXPECT_EQ(LabelText(open, Search + "/Scroll/Content/Status"), "Палочка (Ӏ) 1 цифраца язъе мегаш я.");

    nlohmann::json palochka = w.Dump("palochka.json");
    EXPECT_EQ(ComponentAt(palochka, Field, "TextField")["state"]["text"], "хьаг1");
    // Page -1 marks the section's own result, which stands ahead of its page 44. JSON arrays
    // compare in order, so this checks the ranking too.
    EXPECT_EQ(SearchState(palochka)["results"],
              nlohmann::json::parse(R"([{"section": 6, "page": -1}, {"section": 6, "page": 44}])"));
    // The typed хьаг1 differs from this text in its capital letter and in how the palochka is
    // written, so a plain comparison would miss it.
    EXPECT_EQ(LabelText(palochka, Results + "/SectionResult/Hit1/Text"),
              "Хьагl дlайаккхар доьхуш долу доlанаш");
    EXPECT_TRUE(NodeAt(palochka, Results + "/PageResult/Hit0/Lights/Light0")["active"]) << "the match is lit";
    EXPECT_FALSE(NodeAt(palochka, Search + "/Scroll/Content/Status")["active"]);

    nlohmann::json taha = w.Dump("taha.json");
    EXPECT_EQ(SearchState(taha)["results"],
              nlohmann::json::parse(R"([{"section": 2, "page": 13}, {"section": 2, "page": 14}])"));

    nlohmann::json page = w.Dump("page.json");
    EXPECT_EQ(OpenChapter(page), 2);
    EXPECT_FALSE(NodeAt(page, Search)["active"]);
    EXPECT_FALSE(page["textInput"]) << "the keyboard goes with the screen";
    // PageResult1 is the second result, page 14. Results number pages through the whole book, the
    // carousel within its section: 13 is index 0 here and 14 is index 1.
    EXPECT_EQ(
        ComponentAt(page, "/Canvas/Chapters/Sections/Section2", "SnappingCarousel")["state"]["selectedIndex"],
        1);
}

TEST(FindRun, BadInputFindsNothingAndSaysSoInTheReadersLanguage) {
    struct Case {
        const char* what;
        // Owns its text, since the longest case is built at run time and a bare pointer to it
        // would dangle.
        std::string typed;
    };
    // The doubled backslashes put escapes such as \x01 into the script as plain characters, not as
    // the raw bytes.
    const Case cases[] = {
        { "control characters", "\\x01\\x02\\x1b" },
        { "invalid UTF-8 among letters", "zq\\xff\\xfe\\xc3zq" },
        { "invalid UTF-8 alone", "\\xff\\xfe\\xed\\xa0\\x80" },
        { "emoji", "😀👍🏽" },
        { "only marks", "\u0301\u030a\u030c" },
        { "10 000 characters", std::string(10000, 'q') },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new workspace and run for each case, so nothing typed or saved in one reaches the
        // next.
        Workspace w;
        // Russian is picked on the start screen, before the book opens, so the status line below
        // is expected in Russian.
        RunResult run = w.App("frames 2\ntap /Canvas/Chapters/Start/Languages/Russian\n" + ToMenu.substr(9) +
                              "tap /Canvas/Chapters/Menu/Bar/Search\nframes 2\ntext " + c.typed +
                              "\nframes 2\ndump " + w.File("typed.json") + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        nlohmann::json typed = w.Dump("typed.json");
        EXPECT_TRUE(SearchState(typed)["results"].empty());
        std::string status = LabelText(typed, Search + "/Scroll/Content/Status");
        // The right status depends on what the field kept: broken bytes alone leave it empty and
        // bring the typing hint, while the same kind of bytes between zq and zq leave letters that
        // match nothing.
        bool empty = ComponentAt(typed, Field, "TextField")["state"]["text"].get<std::string>().empty();
        // What the field keeps of a control character or a broken byte is nothing at all.
        EXPECT_EQ(status, empty ? "Палочку (Ӏ) можно набирать цифрой 1." : "Ничего не найдено");
    }
}

// The last page of a section leads to the next section's first page, and the book's last page
// to the contents; no other page offers either.
TEST(FindRun, TheLastPageOfASectionLeadsOn) {
    Workspace w;
    // Two long upward drags bring the control at the page's end into reach, and the wait lets the
    // scrolling settle before the tap.
    const std::string toTheEnd = "drag 540 1500 540 200 10\ndrag 540 1500 540 200 10\nwait 3\n";
    // Page is a section's first page. Sections 6 and 8 can be tested on it because there it is
    // also the last.
    const std::string section6 = "/Canvas/Chapters/Sections/Section6/Pages/Page";
    const std::string section8 = "/Canvas/Chapters/Sections/Section8/Pages/Page";
    // Next leaves section 7 open, so the script returns by that section's own ToMenu before it can
    // open section 8 from the menu.
    RunResult run =
        w.App(ToMenu + "tap /Canvas/Chapters/Menu/Scroll/Content/Entry6\nframes 2\n" + toTheEnd + "dump " +
              w.File("last.json") + "\ntap " + section6 + "/Scroll/Content/Next\nframes 2\ndump " +
              w.File("next.json") + "\ntap /Canvas/Chapters/Sections/Section7/Pages/Page/Bar/ToMenu\n" +
              "frames 2\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry8\nframes 2\n" + toTheEnd + "tap " +
              section8 + "/Scroll/Content/Next\nframes 2\ndump " + w.File("contents.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json last = w.Dump("last.json");
    // The target is the number of the section that follows, the same 7 as in the node name
    // Section7.
    EXPECT_EQ(ComponentAt(last, section6, "NextSectionControl")["state"]["target"], 7);
    EXPECT_EQ(LabelText(last, section6 + "/Scroll/Content/Next/Title"),
              "Укх дунен т1а а Къематдийнахьа а беркат дехаш деш дола ду1аш");
    EXPECT_FALSE(NodeAt(last, "/Canvas/Chapters/Sections/Section7/Pages/Page/Scroll/Content/Next")["active"])
        << "the first of twelve pages is not the last";

    nlohmann::json next = w.Dump("next.json");
    EXPECT_TRUE(NodeAt(next, "/Canvas/Chapters/Sections/Section7")["active"]);
    EXPECT_FALSE(NodeAt(next, "/Canvas/Chapters/Sections/Section6")["active"]);
    // Index 0: the reader arrives on the first page of section 7.
    EXPECT_EQ(
        ComponentAt(next, "/Canvas/Chapters/Sections/Section7", "SnappingCarousel")["state"]["selectedIndex"],
        0);

    nlohmann::json contents = w.Dump("contents.json");
    EXPECT_TRUE(NodeAt(contents, Contents)["active"]);
    EXPECT_FALSE(NodeAt(contents, "/Canvas/Chapters/Sections")["active"]);
}
