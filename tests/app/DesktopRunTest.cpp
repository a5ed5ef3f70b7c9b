// The desktop's keys and sideways wheel on the real scene, pressed through the driver as a
// reader presses them: pages turned with the carousel's snap, the longest page scrolled, its
// recitation played and paused, the screens stepped back through and out, the search's field
// keeping its own keys, and --android leaving all of it to the phone's keys.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Menu = "/Canvas/Chapters/Menu/Scroll/Content/Entry";
const std::string Search = "/Canvas/Chapters/Search";
const std::string Field = Search + "/Bar/Field";

std::string SectionPath(int section) {
    return "/Canvas/Chapters/Sections/Section" + (section == 0 ? std::string() : std::to_string(section));
}

std::string PagePath(int section, int index) {
    return SectionPath(section) + "/Pages/Page" + (index == 0 ? std::string() : std::to_string(index));
}

std::string OpenFromStart(int section) {
    return "frames 2\ntap /Canvas/Chapters/Start/Book\ntap " + Menu + std::to_string(section) +
           "\nframes 2\n";
}

std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i)
        lines += line + "\n";
    return lines;
}

const nlohmann::json& Carousel(const nlohmann::json& dump, int section) {
    return ComponentAt(dump, SectionPath(section), "SnappingCarousel")["state"];
}

int OpenChapter(const nlohmann::json& dump) {
    return ComponentAt(dump, "/Canvas/App", "MainController")["fields"]["chapterIsOpenNowID"];
}

// Normalised: 1 at the top of the page, 0 at its end.
double ScrolledTo(const nlohmann::json& dump, const std::string& page) {
    return ComponentAt(dump, page + "/Scroll", "MyScrollRect")["state"]["normalizedPosition"][1];
}

} // namespace

// ← → and PageUp PageDown move the carousel as a swipe does, animated, and stop at its ends.
TEST(DesktopRun, ArrowAndPageKeysTurnPagesWithTheSnapAndStopAtTheEnds) {
    Workspace w;
    RunResult run =
        w.App(OpenFromStart(1) + "key left\nwait 1\ndump " + w.File("first.json") +
              "\nkey right\nframes 3\ndump " + w.File("moving.json") +
              "\nwait 1\nkey pagedown\nwait 1\nkey pageup\nwait 1\ndump " + w.File("second.json") + "\n" +
              Repeat("key right", 10) + "wait 2\ndump " + w.File("last.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json first = w.Dump("first.json");
    EXPECT_EQ(Carousel(first, 1)["selectedIndex"], 0) << "← on the first page stays there";
    nlohmann::json moving = w.Dump("moving.json");
    double shown = Carousel(moving, 1)["shownPage"];
    EXPECT_GT(shown, 0.05) << "the snap has begun";
    EXPECT_LT(shown, 0.95) << "and is not a jump";
    nlohmann::json second = w.Dump("second.json");
    EXPECT_EQ(Carousel(second, 1)["selectedIndex"], 1);
    EXPECT_NEAR(Carousel(second, 1)["shownPage"].get<double>(), 1, 1e-3);
    EXPECT_EQ(LabelText(second, PagePath(1, 1) + "/Bar/Counter"), "2/8");
    nlohmann::json last = w.Dump("last.json");
    EXPECT_EQ(Carousel(last, 1)["selectedIndex"], 7) << "→ past the last page stays on it";
    EXPECT_NEAR(Carousel(last, 1)["shownPage"].get<double>(), 7, 1e-3);
}

// The longest page (the fourth of section 6): End takes it to its end, Home back to its top,
// ↓ and ↑ a wheel notch each way; Space plays its recitation, pauses and resumes it, and
// turning the page closes the player as a swipe does.
TEST(DesktopRun, TheLongestPageScrollsByKeyAndSpacePlaysItsRecitation) {
    Workspace w;
    const std::string page = PagePath(5, 3);
    RunResult run =
        w.App(OpenFromStart(5) + Repeat("key right", 3) + "wait 1\nkey end\nframes 2\ndump " +
              w.File("end.json") + "\nkey home\nframes 2\ndump " + w.File("top.json") +
              "\nkey down\nkey down\nframes 2\ndump " + w.File("down.json") + "\nkey up\nframes 2\ndump " +
              w.File("up.json") + "\nkey space\nwait 0.5\ndump " + w.File("playing.json") +
              "\nkey space\nframes 2\ndump " + w.File("paused.json") + "\nkey space\nwait 0.5\ndump " +
              w.File("resumed.json") + "\nkey right\nwait 1\ndump " + w.File("turned.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    EXPECT_NEAR(ScrolledTo(w.Dump("end.json"), page), 0, 1e-3);
    EXPECT_NEAR(ScrolledTo(w.Dump("top.json"), page), 1, 1e-3);
    double down = ScrolledTo(w.Dump("down.json"), page);
    double up = ScrolledTo(w.Dump("up.json"), page);
    EXPECT_LT(down, 1);
    EXPECT_GT(down, 0);
    EXPECT_GT(up, down);
    EXPECT_LT(up, 1) << "one notch up of two down";

    nlohmann::json playing = w.Dump("playing.json");
    EXPECT_EQ(ComponentAt(playing, page, "Page")["fields"]["textsID"], 38);
    EXPECT_EQ(playing["audio"]["clip"], "recitations/38.ogg");
    EXPECT_TRUE(playing["audio"]["playing"]);
    nlohmann::json paused = w.Dump("paused.json");
    EXPECT_FALSE(paused["audio"]["playing"]);
    double pausedAt = paused["audio"]["position"];
    EXPECT_GT(pausedAt, 0.4);
    nlohmann::json resumed = w.Dump("resumed.json");
    EXPECT_TRUE(resumed["audio"]["playing"]);
    EXPECT_GT(resumed["audio"]["position"].get<double>(), pausedAt) << "resumed, not started again";
    nlohmann::json turned = w.Dump("turned.json");
    EXPECT_FALSE(turned["audio"]["playing"]);
    EXPECT_EQ(turned["audio"]["position"], 0.0);
}

// Escape and Backspace take the back key's steps: page, menu, start screen, and out of the
// app from there only, which ends the run well.
TEST(DesktopRun, EscapeAndBackspaceStepBackAndQuitFromTheStartScreenOnly) {
    Workspace w;
    RunResult run = w.App(OpenFromStart(4) + "key escape\nframes 2\ndump " + w.File("menu.json") +
                          "\nkey backspace\nframes 2\ndump " + w.File("start.json") +
                          "\nkey escape\nframes 2\ndump " + w.File("after.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.status << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(OpenChapter(w.Dump("menu.json")), 1);
    nlohmann::json start = w.Dump("start.json");
    EXPECT_EQ(OpenChapter(start), 0);
    EXPECT_TRUE(NodeAt(start, "/Canvas/Chapters/Start")["active"]);
    EXPECT_FALSE(std::filesystem::exists(w.File("after.json"))) << "Escape on the start screen quits";
}

// Ctrl+F opens the search with its field focused; the field then keeps Backspace, ← → Home
// End and Space for its text, and Escape still steps back.
TEST(DesktopRun, TheSearchFieldKeepsItsKeysAndEscapeStillStepsBack) {
    Workspace w;
    RunResult run =
        w.App(OpenFromStart(1) + "key ctrl+f\nframes 2\ndump " + w.File("open.json") +
              "\ntext абв\nkey left\nkey backspace\nkey space\nkey right\nkey home\nframes 2\ndump " +
              w.File("typed.json") + "\nkey end\nkey escape\nframes 2\ndump " + w.File("back.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json open = w.Dump("open.json");
    EXPECT_TRUE(NodeAt(open, Search)["active"]);
    EXPECT_TRUE(ComponentAt(open, Field, "TextField")["state"]["focused"]);
    nlohmann::json typed = w.Dump("typed.json");
    EXPECT_TRUE(NodeAt(typed, Search)["active"]) << "Backspace edited the text, it did not step back";
    const auto& field = ComponentAt(typed, Field, "TextField")["state"];
    EXPECT_EQ(field["text"], "ав");
    EXPECT_EQ(field["caret"], 0) << "Home moved the caret";
    EXPECT_EQ(Carousel(typed, 1)["selectedIndex"], 0) << "→ stayed in the field";
    EXPECT_EQ(typed["audio"]["clip"], nullptr) << "Space played nothing";
    nlohmann::json back = w.Dump("back.json");
    EXPECT_FALSE(NodeAt(back, Search)["active"]);
    EXPECT_EQ(OpenChapter(back), 1);
}

// A sideways wheel turns pages, one a gesture however many movements a touchpad sends; the
// plain wheel still scrolls the page and turns none; over the menu a sideways wheel scrolls
// nothing.
TEST(DesktopRun, ASidewaysWheelTurnsOnePageAGestureAndThePlainWheelScrolls) {
    Workspace w;
    RunResult run =
        w.App(OpenFromStart(5) + Repeat("hwheel 540 900 0.25", 12) + "wait 1\ndump " + w.File("swiped.json") +
              "\nhwheel 540 900 1\nwait 1\nhwheel 540 900 1\nwait 1\nwheel 540 900 2\nframes 2\ndump " +
              w.File("wheeled.json") + "\nhwheel 540 900 -1\nwait 1\ndump " + w.File("back.json") +
              "\nkey escape\nframes 2\nhwheel 540 900 3\nframes 2\ndump " + w.File("menu.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    EXPECT_EQ(Carousel(w.Dump("swiped.json"), 5)["selectedIndex"], 1);
    nlohmann::json wheeled = w.Dump("wheeled.json");
    EXPECT_EQ(Carousel(wheeled, 5)["selectedIndex"], 3) << "two clicks a pause apart, two pages";
    EXPECT_LT(ScrolledTo(wheeled, PagePath(5, 3)), 1) << "the plain wheel scrolled the page";
    EXPECT_EQ(Carousel(w.Dump("back.json"), 5)["selectedIndex"], 2);
    nlohmann::json menu = w.Dump("menu.json");
    EXPECT_EQ(
        ComponentAt(menu, "/Canvas/Chapters/Menu/Scroll", "ScrollView")["state"]["normalizedPosition"][1],
        1.0)
        << "the menu stays at its top";
}

// With --android the desktop's layer is not there: its keys and the sideways wheel do
// nothing, and the phone's keys (here Home) step back as on a phone.
TEST(DesktopRun, AndroidModeLeavesTheKeysToThePhone) {
    Workspace w;
    const std::string content = PagePath(6, 0) + "/Scroll/Content";
    RunResult run =
        w.App(OpenFromStart(6) + "dump " + w.File("before.json") + "\nkey end\nkey down\nframes 2\ndump " +
                  w.File("end.json") + "\nkey right\nkey pagedown\nkey space\nkey ctrl+f\nkey backspace\n" +
                  Repeat("hwheel 540 900 1", 2) + "wait 1\ndump " + w.File("still.json") +
                  "\nkey home\nframes 2\ndump " + w.File("menu.json") + "\n",
              { "--android" });
    ASSERT_EQ(run.status, 0) << run.errors;

    EXPECT_EQ(NodeAt(w.Dump("end.json"), content)["anchoredPosition"],
              NodeAt(w.Dump("before.json"), content)["anchoredPosition"])
        << "End and Down left the page where it was (it is longer than the screen)";
    nlohmann::json still = w.Dump("still.json");
    EXPECT_EQ(OpenChapter(still), 2);
    EXPECT_EQ(Carousel(still, 6)["selectedIndex"], 0);
    EXPECT_EQ(still["audio"]["clip"], nullptr);
    EXPECT_FALSE(NodeAt(still, Search)["active"]);
    EXPECT_DOUBLE_EQ(still["textScale"], 1.0);
    EXPECT_EQ(OpenChapter(w.Dump("menu.json")), 1);
}

// Ctrl+= and Ctrl+- take the text size a step up and down, stopping at the steps' ends, and
// Ctrl+0 brings back 100 %; the size is kept as the reader left it.
TEST(DesktopRun, ControlEqualsMinusAndZeroStepTheTextSize) {
    Workspace w;
    RunResult run =
        w.App(OpenFromStart(1) + "key ctrl+=\nframes 2\ndump " + w.File("larger.json") + "\n" +
              Repeat("key ctrl+=", 5) + "frames 2\ndump " + w.File("largest.json") +
              "\nkey ctrl+-\nframes 2\ndump " + w.File("smaller.json") + "\nkey ctrl+0\nframes 2\ndump " +
              w.File("default.json") + "\n" + Repeat("key ctrl+-", 3) + "frames 2\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_DOUBLE_EQ(w.Dump("larger.json")["textScale"], 1.2);
    EXPECT_DOUBLE_EQ(w.Dump("largest.json")["textScale"], 1.7);
    EXPECT_DOUBLE_EQ(w.Dump("smaller.json")["textScale"], 1.4);
    EXPECT_DOUBLE_EQ(w.Dump("default.json")["textScale"], 1.0);
    std::ifstream stored(w.folder / "prefs" / "TextSize");
    std::string kept((std::istreambuf_iterator<char>(stored)), {});
    EXPECT_EQ(kept, "85") << "the smallest step, where the last presses left it";
}

TEST(DesktopRun, F11TogglesFullScreen) {
    Workspace w;
    RunResult run = w.App("frames 2\nkey f11\nframes 2\ndump " + w.File("full.json") +
                          "\nkey f11\nframes 2\ndump " + w.File("windowed.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(w.Dump("full.json")["screen"]["fullScreen"]);
    EXPECT_FALSE(w.Dump("windowed.json")["screen"]["fullScreen"]);
}
