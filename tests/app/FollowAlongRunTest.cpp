// The light on the real scene: the word being recited, as the dump names it, is the one the
// page's timing file gives for the play head, through speed, seeks and repeats, and it is lit
// in the transcription label and over the picture; a tap on a word plays from it.

#include "AppRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string Page = "/Canvas/Chapters/Sections/Section7/Pages/Page";
const std::string Transcription = Page + "/Scroll/Content/Block1/Text";
const std::string Light = Page + "/Scroll/Content/Arabic/Box/Light";

// The timing file the app reads for the page (text ID 45).
nlohmann::json Timing() {
    std::ifstream in(std::string(DUAS_SOURCE_DIR) + "/content/recitations/45.words.json");
    return nlohmann::json::parse(in)["words"];
}

int WordAt(const nlohmann::json& words, double seconds) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (seconds >= words[i]["start"].get<double>() && seconds < words[i]["end"].get<double>())
            return static_cast<int>(i);
    }
    return -1;
}

// Checks one dump: the lit word is the timing's word at the play head, in both scripts.
void ExpectLightFollows(const nlohmann::json& dump, const nlohmann::json& words, const std::string& what) {
    SCOPED_TRACE(what);
    const nlohmann::json& audio = dump["audio"];
    int expected = WordAt(words, audio["position"].get<double>());
    const nlohmann::json& highlight = ComponentAt(dump, Transcription, "TextLabel")["state"]["highlight"];
    bool lightShown = NodeAt(dump, Light)["active"];
    if (expected < 0) {
        EXPECT_TRUE(audio["word"].is_null()) << audio;
        EXPECT_TRUE(highlight.is_null());
        EXPECT_FALSE(lightShown);
        return;
    }
    ASSERT_EQ(audio["word"], expected) << audio;
    // The app starts in Ingush: the label shows the transcription's Ingush row.
    EXPECT_EQ(highlight, words[static_cast<std::size_t>(expected)]["transcription"]["Ingush"]);
    EXPECT_TRUE(lightShown);
}

} // namespace

TEST(FollowAlongRun, TheLitWordFollowsTheClockSpeedSeeksAndRepeats) {
    Workspace w;
    nlohmann::json words = Timing();
    std::string script = "frames 2\ntap /Canvas/Chapters/Start/Book\n"
                         "tap /Canvas/Chapters/Menu/Scroll/Content/Entry7\nframes 5\n"
                         "tap " +
                         Page + "/Scroll/Content/Arabic/Sounds/Play\nwait 1.5\n";
    // 1.25, 1.5, 0.5, 0.75; then x3.
    for (int i = 0; i < 4; ++i)
        script += "tap /Canvas/Player/Controls/Speed\n";
    script += "tap /Canvas/Player/Controls/Count\n";
    script += "dump " + w.File("a.json") + "\nwait 2\ndump " + w.File("b.json") + "\n";
    // A seek: the slider tapped at three quarters of its track.
    script += "tap 780 1738\nframes 2\ndump " + w.File("c.json") + "\n";
    // To the end and on into the second play.
    script += "wait 6\ndump " + w.File("d.json") + "\nwait 2\ndump " + w.File("e.json") + "\n";
    RunResult run = w.App(script);
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");

    nlohmann::json a = w.Dump("a.json");
    nlohmann::json b = w.Dump("b.json");
    EXPECT_EQ(b["audio"]["speed"], 0.75);
    // Two seconds of the clock at 0.75 are 1.5 s of the clip.
    EXPECT_NEAR(b["audio"]["position"].get<double>() - a["audio"]["position"].get<double>(), 1.5, 0.05);
    int lit = 0;
    for (const char* name : { "a.json", "b.json", "c.json", "d.json", "e.json" }) {
        nlohmann::json dump = w.Dump(name);
        ExpectLightFollows(dump, words, name);
        lit += dump["audio"]["word"].is_null() ? 0 : 1;
    }
    EXPECT_GE(lit, 3);
    nlohmann::json c = w.Dump("c.json");
    EXPECT_GT(c["audio"]["position"].get<double>(), 0.6 * c["audio"]["duration"].get<double>());
    nlohmann::json e = w.Dump("e.json");
    EXPECT_EQ(e["audio"]["repeat"], (nlohmann::json { { "count", 3 }, { "done", 1 } }));
    EXPECT_TRUE(e["audio"]["playing"]);
}

TEST(FollowAlongRun, ATapOnATranscriptionWordPlaysFromIt) {
    Workspace w;
    nlohmann::json words = Timing();
    std::string script = "frames 2\ntap /Canvas/Chapters/Start/Book\n"
                         "tap /Canvas/Chapters/Menu/Scroll/Content/Entry7\nframes 5\n";
    // With the panel closed a tap on the text does nothing.
    script += "tap 132 1110\nframes 2\ndump " + w.File("closed.json") + "\n";
    script += "tap " + Page + "/Scroll/Content/Arabic/Sounds/Play\nwait 1\n";
    // "вак̆ина́а", the third line's first word: word 8.
    script += "tap 132 1110\nframes 1\ndump " + w.File("tapped.json") + "\n";
    RunResult run = w.App(script);
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_TRUE(w.Dump("closed.json")["audio"]["clip"].is_null());
    nlohmann::json tapped = w.Dump("tapped.json");
    EXPECT_EQ(tapped["audio"]["word"], 8);
    EXPECT_NEAR(tapped["audio"]["position"].get<double>(), words[8]["start"].get<double>(), 0.05);
    EXPECT_TRUE(tapped["audio"]["playing"]);
}

namespace {

// The panel's nodes with a control on them (the dump lists nodes by path).
std::vector<nlohmann::json> PanelControls(const nlohmann::json& dump) {
    std::vector<nlohmann::json> controls;
    for (const auto& node : dump["nodes"]) {
        if (node["path"].get<std::string>().rfind("/Canvas/Player/", 0) != 0)
            continue;
        for (const auto& component : node["components"]) {
            if (component["class"] == "Button" || component["class"] == "Slider") {
                controls.push_back(node);
                break;
            }
        }
    }
    return controls;
}

} // namespace

// 48 dp on the 1080-wide reference screen is 126 units; the slider's thumb may be smaller, its
// touch strip (the slider's own node) may not.
TEST(PlayerPanelRun, EveryControlAndTheSlidersTouchStripAreAtLeast48dp) {
    Workspace w;
    RunResult run = w.App("frames 2\ndump " + w.File("panel.json") + "\n");
    ASSERT_TRUE(run.EndedWell()) << run.errors;
    std::vector<nlohmann::json> controls = PanelControls(w.Dump("panel.json"));
    // Slider, close, speed, loop, play, pause, count.
    EXPECT_EQ(controls.size(), 7U);
    for (const nlohmann::json& control : controls) {
        std::string path = control["path"];
        EXPECT_GE(control["rect"][2].get<double>(), 126) << path;
        EXPECT_GE(control["rect"][3].get<double>(), 126) << path;
    }
}
