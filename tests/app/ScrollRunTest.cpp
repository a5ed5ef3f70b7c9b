// Scrolling on the real scene: a page's own scroll view inside its section's carousel. A
// vertical drag and the wheel scroll the page; a sideways drag begun on the page's text
// turns the carousel, which closes the player and resets the page it leaves.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The text with the most lines in the book.
constexpr int LongestText { 38 };
constexpr float BarBottom { 150 };
constexpr float ScreenBottom { 1920 };
// The player panel's anchored height once it has slid out of sight.
constexpr float PlayerHidden { -141 };

const std::string NextPage = "drag 900 1000 200 1000 8\nwait 1\n";

std::string Numbered(const std::string& name, int index) {
    return index == 0 ? name : name + std::to_string(index);
}

// A page of the book by its text ID, found from the sections' page counts.
struct BookPage {
    int section { -1 };
    int page { -1 };

    explicit BookPage(int text) {
        nlohmann::json counts =
            nlohmann::json::parse(std::ifstream(DUAS_SOURCE_DIR "/content/book/PageCounts.json"));
        int first = 0;
        for (std::size_t i = 0; i < counts["counts"].size(); ++i) {
            int count = counts["counts"][i];
            if (text < first + count) {
                section = static_cast<int>(i);
                page = text - first;
                return;
            }
            first += count;
        }
        throw std::out_of_range("no page has text " + std::to_string(text));
    }
    std::string Section() const { return "/Canvas/Chapters/Sections/" + Numbered("Section", section); }
    std::string Path() const { return Section() + "/Pages/" + Numbered("Page", page); }
    // From the start screen to this page shown alone.
    std::string Open() const {
        std::string script =
            "frames 2\ntap /Canvas/Chapters/Start/Book\ntap /Canvas/Chapters/Menu/Scroll/Content/" +
            Numbered("Entry", section) + "\n";
        for (int i = 0; i < page; ++i)
            script += NextPage;
        return script;
    }
};

struct Rect {
    float x, y, width, height;
    float Bottom() const { return y + height; }
    bool Contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= Bottom();
    }
};

Rect RectOf(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json& r = NodeAt(dump, path)["rect"];
    return { r[0], r[1], r[2], r[3] };
}

const nlohmann::json& State(const nlohmann::json& dump, const std::string& path, const char* className) {
    return ComponentAt(dump, path, className)["state"];
}
const nlohmann::json& Fields(const nlohmann::json& dump, const std::string& path, const char* className) {
    return ComponentAt(dump, path, className)["fields"];
}

float ScrolledTo(const nlohmann::json& dump, const BookPage& page) {
    return State(dump, page.Path() + "/Scroll", "MyScrollRect")["normalizedPosition"][1];
}

} // namespace

TEST(ScrollRun, DraggingTheLongestPageUpShowsItsLastBlockWholeAndTheScrollbarAtTheBottom) {
    Workspace w;
    BookPage longest(LongestText);
    RunResult run =
        w.App(longest.Open() + "dump " + w.File("top.json") + "\ndrag 540 1600 540 300 10\nwait 2\ndump " +
              w.File("end.json") + "\nscreenshot " + w.File("end.png") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    nlohmann::json top = w.Dump("top.json");
    nlohmann::json end = w.Dump("end.json");
    const std::string last = longest.Path() + "/Scroll/Content/Block3";
    ASSERT_EQ(Fields(top, longest.Path(), "Page")["textsID"], LongestText);
    EXPECT_EQ(ScrolledTo(top, longest), 1.0F);
    EXPECT_GT(RectOf(top, last).Bottom(), ScreenBottom) << "the page fits the screen without scrolling";

    EXPECT_NEAR(ScrolledTo(end, longest), 0, 1e-3);
    Rect block = RectOf(end, last);
    EXPECT_GE(block.y, BarBottom);
    EXPECT_LE(block.Bottom(), ScreenBottom);
    const std::string scrollbar = longest.Path() + "/Scrollbar";
    EXPECT_NEAR(Fields(end, scrollbar, "Scrollbar")["value"].get<float>(), 0, 1e-3);
    EXPECT_NEAR(RectOf(end, scrollbar + "/Handle").Bottom(), RectOf(end, scrollbar).Bottom(), 0.5);
    EXPECT_GT(RectOf(end, scrollbar + "/Handle").y, RectOf(top, scrollbar + "/Handle").y);
    // The carousel stays on the page.
    EXPECT_EQ(State(end, longest.Section(), "SnappingCarousel")["shownPage"], longest.page);
    EXPECT_GT(std::filesystem::file_size(w.folder / "end.png"), 1000U);
}

TEST(ScrollRun, ASidewaysDragOnThePagesTextTurnsThePageClosesThePlayerAndResetsThePageLeft) {
    Workspace w;
    BookPage page(LongestText);
    const std::string content = page.Path() + "/Scroll/Content";
    constexpr int Y { 1300 };
    const std::string across = "drag 900 " + std::to_string(Y) + " 200 " + std::to_string(Y) + " 8\n";
    // The recitation plays, the transcription is folded and the page scrolled down a little.
    RunResult run =
        w.App(page.Open() + "tap " + content + "/Arabic/Sounds/Play\ntap " + content +
              "/Toggle1\nwait 1\ndrag 540 1500 540 1200 10\nwait 1\ndump " + w.File("before.json") + "\n" +
              across + "wait 3\ndump " + w.File("after.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    nlohmann::json before = w.Dump("before.json");
    nlohmann::json after = w.Dump("after.json");

    bool onText = false;
    for (int i = 1; i <= 3; ++i)
        onText = onText || RectOf(before, content + "/Block" + std::to_string(i) + "/Text").Contains(900, Y);
    ASSERT_TRUE(onText) << "the drag does not start on the page's text";
    ASSERT_EQ(before["audio"]["playing"], true);
    ASSERT_EQ(Fields(before, content + "/Block1", "Block")["hidden"], true);
    ASSERT_LT(ScrolledTo(before, page), 1.0F);

    const nlohmann::json& carousel = State(after, page.Section(), "SnappingCarousel");
    EXPECT_EQ(carousel["selectedIndex"], page.page + 1);
    EXPECT_EQ(carousel["shownPage"], page.page + 1);
    EXPECT_EQ(Fields(after, page.Section(), "Section")["currentPage"], page.page + 1);

    EXPECT_EQ(after["audio"]["playing"], false);
    EXPECT_EQ(after["audio"]["position"], 0.0);
    EXPECT_NEAR(NodeAt(after, "/Canvas/Player")["anchoredPosition"][1].get<float>(), PlayerHidden, 2);

    // The page left behind: its block unfolded to its full height, its toggle turned back,
    // its text back at the top.
    const nlohmann::json& block = Fields(after, content + "/Block1", "Block");
    EXPECT_EQ(block["hidden"], false);
    EXPECT_NEAR(RectOf(after, content + "/Block1").height, block["startSize"][1].get<float>(), 1);
    EXPECT_EQ(Fields(after, content + "/Toggle1", "HideButton")["textHidden"], false);
    EXPECT_NEAR(ScrolledTo(after, page), 1, 1e-3);
}

TEST(ScrollRun, TheWheelScrollsThePageUnderThePointerAndNotTheCarousel) {
    Workspace w;
    BookPage page(LongestText);
    const std::string content = page.Path() + "/Scroll/Content";
    RunResult run =
        w.App(page.Open() + "dump " + w.File("top.json") + "\nwheel 540 1200 3\ndump " + w.File("down.json") +
              "\nwheel 540 1200 -3\nwait 1\ndump " + w.File("up.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    nlohmann::json top = w.Dump("top.json");
    nlohmann::json down = w.Dump("down.json");
    nlohmann::json up = w.Dump("up.json");

    float notch = Fields(top, page.Path() + "/Scroll", "MyScrollRect")["scrollSensitivity"];
    float moved = RectOf(top, content).y - RectOf(down, content).y;
    EXPECT_FLOAT_EQ(moved, 3 * notch);
    // Three notches bring a good part of a screen of new text into view.
    EXPECT_GE(moved, 400);
    EXPECT_LT(ScrolledTo(down, page), 1.0F);
    EXPECT_EQ(State(down, page.Section(), "SnappingCarousel")["shownPage"], page.page);

    EXPECT_EQ(ScrolledTo(up, page), 1.0F);
    EXPECT_EQ(State(up, page.Section(), "SnappingCarousel")["shownPage"], page.page);
}
