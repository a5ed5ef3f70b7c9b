// The recitation player on the real scene: a page's sound control opens the panel and plays
// that page's clip; the clip's end, the pause and play controls, the loop control and a swipe
// to the next page, each read back from the app's dumps.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string Panel = "/Canvas/Player";
const std::string Controls = Panel + "/Controls";

// What the dump tells about the player: its panel, its controls and the audio it drives.
// The json members' implicit special members are not noexcept; nothing here relies on it.
struct PlayerView { // NOLINT(bugprone-exception-escape)
    bool panelActive { false };
    double panelX { 0 };
    double panelY { 0 };
    bool playShown { false };
    bool pauseShown { false };
    double slider { -1 };
    double clipLength { 0 };
    nlohmann::json repeatColor;
    nlohmann::json audioSource; // the player's live state
    nlohmann::json audio;       // the app's own view of its audio player
};

PlayerView ReadPlayer(const nlohmann::json& dump) {
    PlayerView view;
    const nlohmann::json& panel = NodeAt(dump, Panel);
    view.panelActive = panel["active"];
    view.panelX = panel["anchoredPosition"][0];
    view.panelY = panel["anchoredPosition"][1];
    view.playShown = NodeAt(dump, Controls + "/Play")["active"];
    view.pauseShown = NodeAt(dump, Controls + "/Pause")["active"];
    view.slider = ComponentAt(dump, Panel + "/Slider", "Slider")["state"]["value"];
    view.repeatColor = ComponentAt(dump, Controls + "/Repeat", "Image")["fields"]["color"];
    const nlohmann::json& player = ComponentAt(dump, "/Canvas/App", "AudioConrol");
    view.clipLength = player["fields"]["clipLength"];
    view.audioSource = player["state"]["audioSource"];
    view.audio = dump["audio"];
    return view;
}

void ExpectColor(const nlohmann::json& color, const double (&expected)[4], const std::string& what) {
    ASSERT_EQ(color.size(), 4U) << what;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(color[i].get<double>(), expected[i], 1e-3) << what << " channel " << i;
}

const double LoopOnColor[4] = { 0, 0, 0, 1 };
const double LoopOffColor[4] = { 211 / 255.0, 164 / 255.0, 102 / 255.0, 1 };

// Opens menu entry `entry` from the start screen; its section shows its first page.
std::string OpenSection(int entry) {
    return "frames 2\ntap /Canvas/Chapters/Start/Book\ntap /Canvas/Chapters/Menu/Scroll/Content/Entry" +
           std::to_string(entry) + "\nframes 2\n";
}

std::string FirstPage(const std::string& section) {
    return "/Canvas/Chapters/Sections/" + section + "/Pages/Page";
}

struct PageCase {
    int entry;
    const char* section;
    // The control tapped, under the page's Arabic card: the sound button or the picture.
    const char* control;
    int textID;
    // Seconds run after the start, past the clip's end (the recitation lasts less).
    double runPast;
};

const PageCase PageCases[] = {
    { 0, "Section", "Sounds/Play", 0, 7 },
    { 2, "Section2", "Box", 13, 5 },
    { 8, "Section8", "Sounds/Play", 57, 11 },
};

} // namespace

// For each page: the panel slides up to (0, 136), the page's clip plays with the pause control
// shown; past the clip's end the play control is back and the slider stands at 0; each tap on
// the loop control turns looping over and recolours the control.
TEST(PlayerRun, APagesSoundControlPlaysItsClipToTheEndAndTheLoopControlToggles) {
    for (const PageCase& c : PageCases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.control);
        Workspace w;
        std::string clip = "recitations/" + std::to_string(c.textID) + ".ogg";
        RunResult run = w.App(
            OpenSection(c.entry) + "tap " + FirstPage(c.section) + "/Scroll/Content/Arabic/" + c.control +
            "\nwait 2\ndump " + w.File("playing.json") + "\nwait " + std::to_string(c.runPast - 2) +
            "\ndump " + w.File("ended.json") + "\ntap " + Controls + "/Repeat\ndump " +
            w.File("looped.json") + "\ntap " + Controls + "/Repeat\ndump " + w.File("unlooped.json") + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;

        PlayerView playing = ReadPlayer(w.Dump("playing.json"));
        EXPECT_TRUE(playing.panelActive);
        EXPECT_EQ(playing.panelX, 0);
        EXPECT_NEAR(playing.panelY, 136, 1.0);
        EXPECT_EQ(playing.audioSource["clip"], clip);
        EXPECT_EQ(playing.audioSource["playing"], true);
        EXPECT_EQ(playing.audioSource, playing.audio);
        EXPECT_TRUE(playing.pauseShown);
        EXPECT_FALSE(playing.playShown);
        // The slider follows the play head (it is set on the fixed steps, a step behind at most).
        ASSERT_GT(playing.clipLength, 0);
        EXPECT_NEAR(playing.slider, playing.audioSource["position"].get<double>() / playing.clipLength, 0.02);
        ASSERT_LT(playing.clipLength, c.runPast) << "the run must go past the clip's end";

        PlayerView ended = ReadPlayer(w.Dump("ended.json"));
        EXPECT_EQ(ended.audioSource["clip"], clip);
        EXPECT_EQ(ended.audioSource["playing"], false);
        EXPECT_EQ(ended.audioSource["position"], 0.0);
        EXPECT_EQ(ended.slider, 0.0);
        EXPECT_TRUE(ended.playShown);
        EXPECT_FALSE(ended.pauseShown);
        EXPECT_NEAR(ended.panelY, 136, 1.0) << "the panel stays open at the clip's end";
        EXPECT_EQ(ended.audio["loop"], false);
        ExpectColor(ended.repeatColor, LoopOffColor, "before the loop control");

        struct LoopStep {
            const char* dump;
            bool loop;
            const double (&color)[4];
        };
        const LoopStep steps[] = { { "looped.json", true, LoopOnColor },
                                   { "unlooped.json", false, LoopOffColor } };
        for (const LoopStep& step : steps) {
            PlayerView view = ReadPlayer(w.Dump(step.dump));
            EXPECT_EQ(view.audio["loop"], step.loop) << step.dump;
            EXPECT_EQ(view.audioSource, view.audio) << step.dump;
            ExpectColor(view.repeatColor, step.color, step.dump);
        }
    }
}

// The panel's pause and play controls stop the recitation where it stands and go on from there.
TEST(PlayerRun, PauseHoldsThePlayHeadAndPlayGoesOnFromIt) {
    Workspace w;
    RunResult run = w.App(OpenSection(3) + "tap " + FirstPage("Section3") +
                          "/Scroll/Content/Arabic/Sounds/Play\nwait 1\ntap " + Controls + "/Pause\ndump " +
                          w.File("paused.json") + "\nwait 1\ndump " + w.File("held.json") + "\ntap " +
                          Controls + "/Play\nwait 1\ndump " + w.File("resumed.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    PlayerView paused = ReadPlayer(w.Dump("paused.json"));
    PlayerView held = ReadPlayer(w.Dump("held.json"));
    PlayerView resumed = ReadPlayer(w.Dump("resumed.json"));
    double pausedAt = paused.audio["position"];
    struct Step {
        const char* name;
        const PlayerView& view;
        bool playing;
        bool playShown;
    };
    const Step steps[] = { { "paused", paused, false, true },
                           { "held", held, false, true },
                           { "resumed", resumed, true, false } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.view.audio["clip"], "recitations/19.ogg");
        EXPECT_EQ(step.view.audio["playing"], step.playing);
        EXPECT_EQ(step.view.playShown, step.playShown);
        EXPECT_EQ(step.view.pauseShown, !step.playShown);
        EXPECT_TRUE(step.view.panelActive);
    }
    EXPECT_GT(pausedAt, 0.5);
    EXPECT_EQ(held.audio["position"], pausedAt);
    EXPECT_NEAR(resumed.audio["position"].get<double>(), pausedAt + 1, 0.05);
}

// Turning to the next page closes the player: the panel slides below the screen's edge and the
// recitation stops at its start.
TEST(PlayerRun, SwipingToTheNextPageClosesThePlayer) {
    Workspace w;
    RunResult run =
        w.App(OpenSection(0) + "tap " + FirstPage("Section") +
              "/Scroll/Content/Arabic/Sounds/Play\nwait 1\ndrag 900 1000 200 1000 8\nwait 2\ndump " +
              w.File("swiped.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    nlohmann::json dump = w.Dump("swiped.json");
    EXPECT_EQ(
        ComponentAt(dump, "/Canvas/Chapters/Sections/Section", "SnappingCarousel")["state"]["selectedIndex"],
        1);
    PlayerView view = ReadPlayer(dump);
    EXPECT_EQ(view.audio["playing"], false);
    EXPECT_EQ(view.audio["position"], 0.0);
    EXPECT_NEAR(view.panelY, -141, 1.0);
}
