// The book read as a reader reads it, on the real scene: a section opened from the menu and
// turned to its third page, a block folded and unfolded, the page's recitation, the languages,
// and the back key all the way out of the app.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string Menu = "/Canvas/Chapters/Menu/Scroll/Content/Entry";
const char* const ChapterPaths[] = { "/Canvas/Chapters/Start", "/Canvas/Chapters/Menu",
                                     "/Canvas/Chapters/Sections", "/Canvas/Chapters/Saved" };

std::string SectionPath(int section) {
    return "/Canvas/Chapters/Sections/Section" + (section == 0 ? std::string() : std::to_string(section));
}

// Page `index` of a section, counted from 0 as its copies are named.
std::string PagePath(int section, int index) {
    return SectionPath(section) + "/Pages/Page" + (index == 0 ? std::string() : std::to_string(index));
}

std::string OpenFromStart(int section) {
    return "tap /Canvas/Chapters/Start/Book\ntap " + Menu + std::to_string(section) + "\nframes 2\n";
}

// Two sideways drags on the page's text, each left to settle.
const std::string ToTheThirdPage = "drag 900 1000 200 1000 8\nwait 1\ndrag 900 1000 200 1000 8\nwait 1\n";

int OpenChapter(const nlohmann::json& dump) {
    return ComponentAt(dump, "/Canvas/App", "MainController")["fields"]["chapterIsOpenNowID"];
}

// The chapters shown, in the controller's order.
std::vector<bool> ChaptersShown(const nlohmann::json& dump) {
    std::vector<bool> shown;
    for (const char* path : ChapterPaths)
        shown.push_back(NodeAt(dump, path)["active"]);
    return shown;
}

double Height(const nlohmann::json& dump, const std::string& path) {
    return NodeAt(dump, path)["sizeDelta"][1];
}

nlohmann::json Catalogue(const std::string& table) {
    std::ifstream in(std::string(DUAS_SOURCE_DIR) + "/content/texts/" + table + ".json");
    return nlohmann::json::parse(in);
}

} // namespace

// Swiping twice turns to the third page: it fills the screen, its counter reads "3/n", and its
// sound button plays that page's recitation.
TEST(BookRun, TheThirdPageOfASectionShowsItsNumberAndPlaysItsRecitation) {
    struct Case {
        int section;
        const char* counter;
        int textID;
    };
    const Case cases[] = { { 1, "3/8", 7 }, { 3, "3/10", 21 }, { 7, "3/12", 47 } };
    for (const Case& c : cases) {
        SCOPED_TRACE("section " + std::to_string(c.section));
        Workspace w;
        std::string page = PagePath(c.section, 2);
        RunResult run =
            w.App("frames 2\n" + OpenFromStart(c.section) + ToTheThirdPage + "dump " + w.File("third.json") +
                  "\ntap " + page + "/Scroll/Content/Arabic/Sounds/Play\nwait 1\ndump " +
                  w.File("playing.json") + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;

        nlohmann::json third = w.Dump("third.json");
        EXPECT_EQ(OpenChapter(third), 2);
        EXPECT_EQ(ComponentAt(third, SectionPath(c.section), "SnappingCarousel")["state"]["selectedIndex"],
                  2);
        EXPECT_EQ(LabelText(third, page + "/Bar/Counter"), c.counter);
        EXPECT_NEAR(NodeAt(third, page)["rect"][0].get<double>(), 0, 1) << "the third page fills the screen";
        EXPECT_EQ(ComponentAt(third, page, "Page")["fields"]["textsID"], c.textID);

        nlohmann::json playing = w.Dump("playing.json");
        EXPECT_EQ(playing["audio"]["clip"], "recitations/" + std::to_string(c.textID) + ".ogg");
        EXPECT_EQ(playing["audio"]["playing"], true);
        EXPECT_TRUE(NodeAt(playing, "/Canvas/Player")["active"]);
    }
}

// Each text block of the page folds away on its toggle, the toggle's line filling and its
// triangle turning, the blocks below moving up; a second tap unfolds it to its full height.
TEST(BookRun, EachBlockFoldsAndUnfoldsOnItsToggle) {
    Workspace w;
    const std::string content = PagePath(1, 2) + "/Scroll/Content";
    std::string script =
        "frames 2\n" + OpenFromStart(1) + ToTheThirdPage + "dump " + w.File("open.json") + "\n";
    for (int i = 1; i <= 3; ++i) {
        std::string n = std::to_string(i);
        script += "tap " + content + "/Toggle" + n + "\nwait 2\ndump " + w.File("folded" + n + ".json") +
                  "\ntap " + content + "/Toggle" + n + "\nwait 3\ndump " + w.File("unfolded" + n + ".json") +
                  "\n";
    }
    RunResult run = w.App(script);
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json open = w.Dump("open.json");
    for (int i = 1; i <= 3; ++i) {
        std::string n = std::to_string(i);
        SCOPED_TRACE("block " + n);
        std::string block = content + "/Block" + n;
        std::string toggle = content + "/Toggle" + n;
        double full = Height(open, block);
        ASSERT_GT(full, 40);
        EXPECT_EQ(full, ComponentAt(open, block + "/Text", "TextLabel")["state"]["preferredHeight"]);
        // The toggle after this block (the last block has none).
        std::string next = content + "/Toggle" + std::to_string(i + 1);
        double nextTop = i < 3 ? NodeAt(open, next)["rect"][1].get<double>() : 0;

        struct Step {
            const char* dump;
            bool hidden;
            double height;
            double fill;
            double triangleZ; // the rotation's z part: 1 for a half turn
        };
        const Step steps[] = { { "folded", true, 0, 1, 1 }, { "unfolded", false, full, 0, 0 } };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.dump);
            nlohmann::json d = w.Dump(step.dump + n + ".json");
            EXPECT_EQ(ComponentAt(d, block, "Block")["fields"]["hidden"], step.hidden);
            EXPECT_NEAR(Height(d, block), step.height, 0.5);
            EXPECT_NEAR(ComponentAt(d, toggle + "/Line", "Image")["fields"]["fillAmount"].get<double>(),
                        step.fill, 0.05);
            EXPECT_NEAR(std::abs(NodeAt(d, toggle + "/Triangle")["localRotation"][2].get<double>()),
                        step.triangleZ, 0.01);
            if (i < 3) {
                EXPECT_NEAR(NodeAt(d, next)["rect"][1].get<double>(), nextTop - (full - step.height), 0.5);
            }
        }
    }
}

// The translation block (block 2) and its toggle follow the language when the page is next
// shown, not at the moment of the switch: the language controls are on the start screen, where
// the page stays as it was until the reader opens it again.
TEST(BookRun, TheTranslationBlockFollowsTheLanguageAtThePagesNextEnable) {
    Workspace w;
    const std::string page = PagePath(1, 2);
    const std::string content = page + "/Scroll/Content";
    const std::string back =
        "tap " + PagePath(1, 0) + "/Bar/ToMenu\ntap /Canvas/Chapters/Menu/Bar/Back\nframes 2\n";
    auto language = [](const char* name) {
        return std::string("tap /Canvas/Chapters/Start/Languages/") + name + "\n";
    };
    // The section opens on its first page again; the third is enabled with it all the same.
    RunResult run = w.App("frames 2\n" + OpenFromStart(1) + "dump " + w.File("ingush.json") + "\n" + back +
                          language("Russian") + "frames 2\ndump " + w.File("switched.json") + "\n" +
                          OpenFromStart(1) + "dump " + w.File("russian.json") + "\n" + back +
                          language("Chechen") + OpenFromStart(1) + "dump " + w.File("chechen.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json foreign = Catalogue("Foreign");
    struct Step {
        const char* dump;
        int language;
        bool chapterShown;
        bool translationShown;
        const char* translationRow; // the catalogue's row in block 2, where it is shown
        double russianFont;
    };
    const Step steps[] = {
        { "ingush.json", 0, true, true, "Ingush", 42 },
        // Switched while the section is closed: the page keeps its blocks until it is shown.
        { "switched.json", 2, false, true, nullptr, 56 },
        { "russian.json", 2, true, false, nullptr, 56 },
        { "chechen.json", 1, true, true, "Chechen", 42 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dump);
        nlohmann::json d = w.Dump(step.dump);
        EXPECT_EQ(d["language"], step.language);
        EXPECT_EQ(NodeAt(d, "/Canvas/Chapters/Sections")["active"], step.chapterShown);
        EXPECT_EQ(NodeAt(d, content + "/Block2")["active"], step.translationShown);
        EXPECT_EQ(NodeAt(d, content + "/Toggle2")["active"], step.translationShown);
        if (step.translationRow) {
            EXPECT_EQ(LabelText(d, content + "/Block2/Text"), foreign[step.translationRow][7]);
        }
        const nlohmann::json& russian = ComponentAt(d, content + "/Block3/Text", "TextLabel")["state"];
        EXPECT_EQ(russian["fontSize"], step.russianFont);
        // Measured at its font on each enable: the block stands at its text's full height once shown.
        if (step.chapterShown) {
            EXPECT_EQ(Height(d, content + "/Block3"), russian["preferredHeight"]);
        }
    }
}

// On Android the back key steps from a page to the menu, from the menu to the start screen,
// and from the start screen out of the app, which ends well.
TEST(BookRun, TheBackKeyLeadsToTheMenuThenTheStartScreenThenOut) {
    Workspace w;
    std::string script = "frames 2\n" + OpenFromStart(4) + "key back\nframes 2\ndump " + w.File("menu.json") +
                         "\nkey back\nframes 2\ndump " + w.File("start.json") +
                         "\nkey back\nframes 2\ndump " + w.File("after.json") + "\n";
    RunResult run = w.App(script, { "--android" });
    ASSERT_TRUE(run.EndedWell()) << run.status << run.errors;
    EXPECT_TRUE(run.errors.empty()) << run.errors;

    struct Step {
        const char* dump;
        int chapter;
        std::vector<bool> shown;
    };
    const Step steps[] = { { "menu.json", 1, { false, true, false, false } },
                           { "start.json", 0, { true, false, false, false } } };
    for (const Step& step : steps) {
        nlohmann::json d = w.Dump(step.dump);
        EXPECT_EQ(OpenChapter(d), step.chapter) << step.dump;
        EXPECT_EQ(ChaptersShown(d), step.shown) << step.dump;
    }
    EXPECT_FALSE(std::filesystem::exists(w.File("after.json"))) << "the run went on after the last back key";
}

// On a desktop the phone's menu key is no key of the app: the page stays open. (Escape, the
// phone's back key, steps back there as a desktop key: DesktopRunTest.)
TEST(BookRun, OnADesktopThePhonesMenuKeyLeavesThePageOpen) {
    Workspace w;
    RunResult run =
        w.App("frames 2\n" + OpenFromStart(4) + "key menu\nframes 2\ndump " + w.File("still.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    nlohmann::json d = w.Dump("still.json");
    EXPECT_EQ(OpenChapter(d), 2);
    EXPECT_EQ(ChaptersShown(d), (std::vector<bool> { false, false, true, false }));
}

// The longest page (text ID 38, the fourth of section 6) scrolled to its end with the player
// open: its last lines stand above the panel, not under it.
TEST(BookRun, TheEndOfTheLongestPageClearsTheOpenPlayer) {
    Workspace w;
    const std::string page = PagePath(5, 3);
    RunResult run = w.App(
        "frames 2\n" + OpenFromStart(5) + ToTheThirdPage + "drag 900 1000 200 1000 8\nwait 1\ntap " + page +
        "/Scroll/Content/Arabic/Sounds/Play\nwait 1\n" +
        "drag 540 1500 540 200 10\ndrag 540 1500 540 200 10\nwait 3\ndump " + w.File("end.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    nlohmann::json d = w.Dump("end.json");
    ASSERT_EQ(ComponentAt(d, page, "Page")["fields"]["textsID"], 38);
    EXPECT_NEAR(
        ComponentAt(d, page + "/Scroll", "MyScrollRect")["state"]["normalizedPosition"][1].get<double>(), 0,
        1e-3)
        << "scrolled to the end";
    ASSERT_EQ(d["audio"]["playing"], true);
    // Rectangles run from the screen's top-left corner: y, then height.
    const nlohmann::json& last = NodeAt(d, page + "/Scroll/Content/Block3")["rect"];
    const nlohmann::json& panel = NodeAt(d, "/Canvas/Player")["rect"];
    double lastBottom = last[1].get<double>() + last[3].get<double>();
    EXPECT_LE(lastBottom + 40, panel[1].get<double>()) << "the last block ends under the player";
}
