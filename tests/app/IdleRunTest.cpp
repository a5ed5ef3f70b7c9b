// When the app draws: a still screen draws nothing, and everything that moves draws every
// frame it moves, then stops. The runs draw as a window does (--draw-changes), so the dump's
// drawnFrames counts the frames a window would present.

#include "AppRun.h"

#include <gtest/gtest.h>

namespace {

const std::string OpenSection =
    "tap /Canvas/Chapters/Start/Book\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry3\n";
const std::string Page = "/Canvas/Chapters/Sections/Section3/Pages/Page";
// The settings screen's choices recheck their marks every frame that runs.
const std::string OpenSettings = "tap /Canvas/Chapters/Start/Settings\n";
const std::string SettingsChoices = "/Canvas/Chapters/Settings/Scroll/Content/";

struct Moment {
    const char* name;
    std::string setUp;
    // What moves, with the frames it runs in.
    std::string action;
    // Frames after the action in which the picture keeps moving, so that each is drawn.
    int movingFrames;
};

long Drawn(const nlohmann::json& dump) { return dump["drawnFrames"].get<long>(); }

} // namespace

// Each moment starts from a settled screen, draws every frame of its action and of the motion
// it sets off, and once the motion is over a second passes (90 frames of the loop) with no
// frame drawn. A frozen animation would show as a drawn count short of its frames, or as a
// position that stops moving in the end-to-end tests beside this one.
TEST(IdleRun, AStillScreenDrawsNothingAndWhatMovesDrawsEveryFrame) {
    const Moment moments[] = {
        { "a still page", OpenSection, "", 0 },
        { "a drag on the page", OpenSection, "drag 540 1500 540 1100 10\n", 0 },
        { "scroll inertia after a flick", OpenSection, "drag 540 1500 540 700 3\n", 20 },
        { "the carousel's snap after a swipe", OpenSection, "drag 900 1000 200 1000 6\n", 30 },
        { "the player panel's slide", OpenSection, "tap " + Page + "/Scroll/Content/Arabic/Sounds/Play\n",
          20 },
        { "a fold", OpenSection, "tap " + Page + "/Scroll/Content/Toggle1\n", 20 },
        { "the language switch", "", "tap /Canvas/Chapters/Start/Languages/Russian\n", 0 },
        { "the settings screen at rest", OpenSettings, "", 0 },
        { "a theme chosen on the settings screen", OpenSettings,
          "tap " + SettingsChoices + "Theme/Choices/Dark\n", 0 },
        { "a text size chosen on the settings screen", OpenSettings,
          "tap " + SettingsChoices + "TextSize/Steps/Choices/Step3\n", 0 },
        { "coming back from the background", OpenSection, "pause\nframes 2\nresume\nframes 1\n", 0 },
        { "a lost drawing context", OpenSection, "render-reset\nframes 1\n", 0 },
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        Workspace w;
        RunResult run =
            w.App("frames 2\n" + m.setUp + "wait 3\ndump " + w.File("settled.json") + "\n" + m.action +
                      "dump " + w.File("acted.json") + "\nframes " + std::to_string(m.movingFrames) +
                      "\ndump " + w.File("moved.json") + "\nwait 14\ndump " + w.File("rested.json") +
                      "\nwait 1\ndump " + w.File("still.json") + "\n",
                  { "--draw-changes" });
        ASSERT_TRUE(run.EndedWell()) << run.errors;
        nlohmann::json settled = w.Dump("settled.json");
        nlohmann::json acted = w.Dump("acted.json");
        nlohmann::json moved = w.Dump("moved.json");
        nlohmann::json rested = w.Dump("rested.json");
        nlohmann::json still = w.Dump("still.json");
        if (m.action.empty())
            EXPECT_EQ(Drawn(acted), Drawn(settled));
        else
            EXPECT_GE(Drawn(acted) - Drawn(settled), 1);
        // Every frame of the motion the action set off.
        EXPECT_EQ(Drawn(moved) - Drawn(acted), m.movingFrames);
        EXPECT_EQ(Drawn(still), Drawn(rested));
        EXPECT_EQ(still["frame"].get<long>() - rested["frame"].get<long>(), 90);
    }
}

// While only the recitation moves, the screen is drawn about 30 times a second: the slider and
// the lit word follow the sound at that rate, and the loop still runs its 90 frames.
TEST(IdleRun, APlayingClipIsDrawnAtItsOwnRate) {
    Workspace w;
    RunResult run = w.App("frames 2\n" + OpenSection + "tap " + Page +
                              "/Scroll/Content/Arabic/Sounds/Play\nwait 1\ndump " + w.File("before.json") +
                              "\nwait 1\ndump " + w.File("after.json") + "\nwait 5\ndump " +
                              w.File("ended.json") + "\nwait 1\ndump " + w.File("still.json") + "\n",
                          { "--draw-changes" });
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    nlohmann::json before = w.Dump("before.json");
    nlohmann::json after = w.Dump("after.json");
    ASSERT_TRUE(after["audio"]["playing"].get<bool>());
    EXPECT_GT(after["audio"]["position"].get<double>(), before["audio"]["position"].get<double>() + 0.9);
    EXPECT_EQ(after["frame"].get<long>() - before["frame"].get<long>(), 90);
    long drawn = Drawn(after) - Drawn(before);
    EXPECT_GE(drawn, 28);
    EXPECT_LE(drawn, 34);
    // Once the clip has ended, nothing more.
    nlohmann::json ended = w.Dump("ended.json");
    EXPECT_FALSE(ended["audio"]["playing"].get<bool>());
    EXPECT_EQ(Drawn(w.Dump("still.json")), Drawn(ended));
}
