// Runs the app itself, headless, from scripts, and checks what it leaves behind.

#include "AppRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

TEST(HeadlessRun, TappingALanguageButtonChangesTheTextsInTheDump) {
    Workspace w;
    std::string before = (w.folder / "before.json").string();
    std::string after = (w.folder / "after.json").string();
    RunResult run = w.App("frames 3\ndump " + before +
                          "\ntap /Canvas/Chapters/Start/Languages/Russian\ndump " + after + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json first = w.Dump("before.json");
    nlohmann::json second = w.Dump("after.json");
    EXPECT_EQ(first["language"], 0);
    EXPECT_EQ(second["language"], 2);
    const char* title = "/Canvas/Chapters/Menu/Scroll/Content/Entry0/Title";
    EXPECT_THAT(LabelText(first, title), HasSubstr("ду1аш"));
    EXPECT_EQ(LabelText(second, title), "Мольбы об испрашивании прощения\nдля родителей");
}

TEST(HeadlessRun, SwipingTheCarouselSelectsTheNextPageAndScreenshotsAreSaved) {
    Workspace w;
    std::string dump = (w.folder / "swiped.json").string();
    std::string shot = (w.folder / "shot.png").string();
    // A sideways drag that starts on the text of the section's first page.
    RunResult run =
        w.App("frames 2\ntap /Canvas/Chapters/Start/Book\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry0\n"
              "drag 900 1000 200 1000 8\nwait 1\ndump " +
              dump + "\nscreenshot " + shot + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int selected = -1;
    nlohmann::json swiped = w.Dump("swiped.json");
    selected = ComponentAt(swiped, "/Canvas/Chapters/Sections/Section",
                           "SnappingCarousel")["state"]["selectedIndex"];
    EXPECT_EQ(selected, 1);
    EXPECT_GT(std::filesystem::file_size(shot), 1000U);
}

TEST(HeadlessRun, ScriptErrorsNameTheLineAndFailTheRun) {
    Workspace w;
    RunResult run = w.App("frames 1\ntap nowhere at all\n");
    EXPECT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_THAT(run.errors, HasSubstr("script.txt:2:"));
}

TEST(HeadlessRun, DumpCarriesTheRunsSettingsAndEachNodesLayout) {
    Workspace w;
    std::string dump = (w.folder / "dump.json").string();
    RunResult run = w.App("frames 1\ndump " + dump + "\n", { "--android" });
    ASSERT_EQ(run.status, 0) << run.errors;
    nlohmann::json d = w.Dump("dump.json");
    EXPECT_EQ(d["settings"]["android"], true);
    EXPECT_NEAR(d["settings"]["fixedTimeStep"].get<double>(), 0.02, 1e-6);
    EXPECT_GT(d["settings"]["targetFrameRate"].get<int>(), 0);
    // The canvas fills the reference screen.
    EXPECT_EQ(NodeAt(d, "/Canvas")["size"], nlohmann::json::parse("[1080, 1920]"));
    for (const char* key : { "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta",
                             "localPosition", "localScale", "localRotation" })
        EXPECT_TRUE(NodeAt(d, "/Canvas").contains(key)) << key;
}

// Headless frames skip drawing unless a script line asks for the picture.
TEST(HeadlessRun, OnlyDrawAndScreenshotDrawTheScreen) {
    Workspace w;
    std::string plain = (w.folder / "plain.json").string();
    std::string drawn = (w.folder / "drawn.json").string();
    std::string shot = (w.folder / "shot.png").string();
    std::string after = (w.folder / "after.json").string();
    RunResult run = w.App("frames 5\ndump " + plain + "\ndraw\ndump " + drawn + "\nscreenshot " + shot +
                          "\nframes 2\ndump " + after + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    struct Case {
        const char* dump;
        int frames;
        int drawn;
    };
    const Case cases[] = { { "plain.json", 5, 0 }, { "drawn.json", 6, 1 }, { "after.json", 8, 2 } };
    for (const Case& c : cases) {
        nlohmann::json d = w.Dump(c.dump);
        EXPECT_EQ(d["frame"], c.frames) << c.dump;
        EXPECT_EQ(d["drawnFrames"], c.drawn) << c.dump;
    }
    EXPECT_GT(std::filesystem::file_size(shot), 1000U);
}

// Sent to the background, the app runs its frames but draws none, not even the frame in
// which the pause came (on Android the drawing context may be gone by then); back in front
// it draws again.
TEST(HeadlessRun, NothingIsDrawnWhileTheAppIsInTheBackground) {
    Workspace w;
    RunResult run =
        w.App("frames 2\ndraw\ndump " + w.File("before.json") + "\npause\ndraw\nframes 3\ndraw\ndump " +
              w.File("paused.json") + "\nresume\ndraw\ndump " + w.File("back.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    struct Case {
        const char* dump;
        int frames;
        int drawn;
        bool paused;
    };
    const Case cases[] = { { "before.json", 3, 1, false },
                           { "paused.json", 8, 1, true },
                           { "back.json", 9, 2, false } };
    for (const Case& c : cases) {
        nlohmann::json d = w.Dump(c.dump);
        EXPECT_EQ(d["frame"], c.frames) << c.dump;
        EXPECT_EQ(d["drawnFrames"], c.drawn) << c.dump;
        EXPECT_EQ(d["paused"], c.paused) << c.dump;
    }
}

// A lost drawing context (SDL's render reset, pushed as the platform would send it) empties
// the picture and label caches in the next frame's input; the next drawn frame makes every
// texture it shows again, and the screen looks as it did.
TEST(HeadlessRun, ARenderResetMakesEveryTextureAgain) {
    Workspace w;
    RunResult run =
        w.App("frames 2\ndraw\ndump " + w.File("drawn.json") + "\nscreenshot " + w.File("before.png") +
              "\nrender-reset\nframes 1\ndump " + w.File("reset.json") + "\ndraw\ndump " +
              w.File("again.json") + "\nscreenshot " + w.File("after.png") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    nlohmann::json drawn = w.Dump("drawn.json")["textures"];
    nlohmann::json reset = w.Dump("reset.json")["textures"];
    nlohmann::json again = w.Dump("again.json")["textures"];
    ASSERT_GT(drawn["pictures"].get<int>(), 0);
    ASSERT_GT(drawn["labels"].get<int>(), 0);
    EXPECT_EQ(drawn["resets"], 0);

    EXPECT_EQ(reset["resets"], 1);
    EXPECT_EQ(reset["pictures"], 0);
    EXPECT_EQ(reset["labels"], 0);

    EXPECT_EQ(again["pictures"], drawn["pictures"]);
    EXPECT_EQ(again["labels"], drawn["labels"]);
    EXPECT_EQ(again["pictureDecodes"].get<int>(), 2 * drawn["pictureDecodes"].get<int>());
    EXPECT_EQ(again["labelRasters"].get<int>(), 2 * drawn["labelRasters"].get<int>());

    auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(w.folder / "before.png"), bytes(w.folder / "after.png"));
}
