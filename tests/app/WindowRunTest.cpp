// The desktop window's size and place kept between runs under "Window", on a real (offscreen)
// window rather than a headless screen: restored when good, centred when off every display,
// the default with one line naming the key when broken, written once it stands after a resize,
// and written back at quit.

#include "AppRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace {

using ::testing::HasSubstr;

// The offscreen driver's one display.
constexpr int DisplayWidth = 1024;
constexpr int DisplayHeight = 768;

struct WindowRun {
    Workspace w;

    WindowRun() {
        w.environment = { "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy" };
        w.windowed = true;
    }

    // A few frames, the stored value given first (none when null).
    RunResult Run(const char* stored, std::vector<std::string> extra = {}) {
        if (stored)
            std::ofstream(w.folder / "prefs" / "Window") << stored;
        return w.App("frames 3\ndump " + w.File("window.json") + "\n", std::move(extra));
    }

    nlohmann::json Window() { return w.Dump("window.json")["window"]; }
    nlohmann::json Kept() {
        std::ifstream in(w.folder / "prefs" / "Window");
        return nlohmann::json::parse(in);
    }
};

int Lines(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(WindowRun, AFirstStartOpensAtTheDefaultSizeAndKeepsIt) {
    WindowRun run;
    RunResult result = run.Run(nullptr);
    ASSERT_TRUE(result.EndedWell()) << result.errors;
    EXPECT_EQ(result.errors, "");
    nlohmann::json window = run.Window();
    EXPECT_EQ(window["width"], 540);
    EXPECT_EQ(window["height"], 960);
    EXPECT_EQ(run.Kept()["width"], 540);
    EXPECT_EQ(run.Kept()["height"], 960);
}

TEST(WindowRun, AStoredPlaceOnTheDisplayIsWhereTheWindowOpens) {
    WindowRun run;
    RunResult result = run.Run(R"({"x":30,"y":40,"width":700,"height":500,"maximized":false})");
    ASSERT_TRUE(result.EndedWell()) << result.errors;
    EXPECT_EQ(result.errors, "");
    nlohmann::json window = run.Window();
    EXPECT_EQ(window["x"], 30);
    EXPECT_EQ(window["y"], 40);
    EXPECT_EQ(window["width"], 700);
    EXPECT_EQ(window["height"], 500);
    EXPECT_EQ(run.w.Dump("window.json")["screen"]["size"], (nlohmann::json { 700.0, 500.0 }));
    EXPECT_EQ(run.Kept(),
              nlohmann::json::parse(R"({"x":30,"y":40,"width":700,"height":500,"maximized":false})"));
}

// A display that is gone (the place lies off the one there is) brings the window back
// centred, quietly: nothing was broken.
TEST(WindowRun, APlaceOffEveryDisplayComesBackCentred) {
    WindowRun run;
    RunResult result = run.Run(R"({"x":-3000,"y":100,"width":540,"height":600,"maximized":false})");
    ASSERT_TRUE(result.EndedWell()) << result.errors;
    EXPECT_EQ(result.errors, "");
    nlohmann::json window = run.Window();
    EXPECT_EQ(window["x"], (DisplayWidth - 540) / 2);
    EXPECT_EQ(window["y"], (DisplayHeight - 600) / 2);
    EXPECT_EQ(window["width"], 540);
}

// Broken values: the default window, one line naming the key, and a good value kept at quit.
TEST(WindowRun, ABrokenValueFallsBackToTheDefaultWithOneLine) {
    const char* cases[] = {
        R"({"x":30,"y":40,"width":700)",
        R"({"x":30,"y":40,"width":0,"height":500})",
        R"({"x":30,"y":40,"width":700,"height":999999})",
        R"({"x":"left","y":40,"width":700,"height":500})",
        "[30,40,700,500]",
    };
    for (const char* stored : cases) {
        SCOPED_TRACE(stored);
        WindowRun run;
        RunResult result = run.Run(stored);
        ASSERT_TRUE(result.EndedWell()) << result.errors;
        EXPECT_EQ(Lines(result.errors, "\n"), 1) << result.errors;
        EXPECT_THAT(result.errors, HasSubstr("preferences key \"Window\""));
        nlohmann::json window = run.Window();
        EXPECT_EQ(window["width"], 540);
        EXPECT_EQ(window["height"], 960);
        EXPECT_EQ(run.Kept()["width"], 540) << "the broken value is written over";
    }
}

// A window resized and then let stand is written while the app runs: killed, with no quit,
// it still opens at that size next time.
TEST(WindowRun, AResizedWindowIsKeptOnceItStandsThoughTheAppIsKilled) {
    WindowRun run;
    std::ofstream(run.w.folder / "prefs" / "Window") << R"({"x":30,"y":40,"width":540,"height":600})";
    // A real clock: the wait keeps the app running until it is killed.
    pid_t pid = run.w.Start("frames 3\nscreen 700 500 1\nwait 600\n");
    ASSERT_GT(pid, 0);
    auto width = [&run] {
        nlohmann::json kept =
            nlohmann::json::parse(std::ifstream(run.w.folder / "prefs" / "Window"), nullptr, false);
        return kept.is_object() ? kept.value("width", 0) : 0;
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (width() != 700 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RunResult killed = run.w.Kill(pid);
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
        << "the app ended by itself: " << killed.errors;
    EXPECT_EQ(run.Kept(),
              nlohmann::json::parse(R"({"x":30,"y":40,"width":700,"height":500,"maximized":false})"));
}

// --window gives the size over what is stored; headless it is the screen's size.
TEST(WindowRun, TheWindowOptionSetsTheSize) {
    WindowRun run;
    RunResult result =
        run.Run(R"({"x":30,"y":40,"width":700,"height":500,"maximized":false})", { "--window", "1280x720" });
    ASSERT_TRUE(result.EndedWell()) << result.errors;
    EXPECT_EQ(run.Window()["width"], 1280);
    EXPECT_EQ(run.Window()["height"], 720);

    Workspace headless;
    RunResult shot = headless.App("dump " + headless.File("d.json") + "\n", { "--window", "1280x720" });
    ASSERT_EQ(shot.status, 0) << shot.errors;
    nlohmann::json d = headless.Dump("d.json");
    EXPECT_EQ(d["screen"]["size"], (nlohmann::json { 1280.0, 720.0 }));
    EXPECT_FALSE(d.contains("window")) << "a headless run keeps no window";
    EXPECT_FALSE(std::filesystem::exists(headless.folder / "prefs" / "Window"));
}

// On a wide window the canvas stops at 40 em of the reading text at its size and is centred;
// a phone-shaped window keeps the whole width, as before.
TEST(WindowRun, AWideWindowCapsTheColumnAtFortyEmOfTheTextSize) {
    struct Case {
        const char* window;
        const char* textSize;
        double canvasWidth;
        double areaX;
        double areaWidth;
    };
    const Case cases[] = {
        { "540x960", nullptr, 1080, 0, 540 },    { "1280x720", nullptr, 1920, 280, 720 },
        { "1280x720", "140", 2688, 136, 1008 },  { "1280x720", "170", 3264, 28, 1224 },
        { "3840x2160", "85", 1632, 1002, 1836 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " at " + (c.textSize ? c.textSize : "100") + " %");
        Workspace w;
        if (c.textSize)
            std::ofstream(w.folder / "prefs" / "TextSize") << c.textSize;
        RunResult run = w.App("frames 2\ndump " + w.File("d.json") + "\n", { "--window", c.window });
        ASSERT_EQ(run.status, 0) << run.errors;
        nlohmann::json screen = w.Dump("d.json")["screen"];
        EXPECT_NEAR(screen["canvasSize"][0].get<double>(), c.canvasWidth, 0.5);
        EXPECT_NEAR(screen["canvasArea"][0].get<double>(), c.areaX, 0.5);
        EXPECT_NEAR(screen["canvasArea"][2].get<double>(), c.areaWidth, 0.5);
    }
}
