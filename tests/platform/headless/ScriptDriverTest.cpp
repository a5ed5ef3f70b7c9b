/*
 * Plays short scripts through the driver with hooks that write down what they are called with, so
 * the order of pointer events, keys and frames can be compared as plain text. Rig holds the scene
 * and the log; Run parses a script and plays it with a new driver. The hooks point back into the
 * Rig, which must therefore outlive the driver, and the log and frame count go on growing over
 * several runs of one Rig.
 */
#include "platform/headless/ScriptDriver.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Records what reaches the platform, frame by frame.
struct Rig {
    Scene scene;
    std::vector<std::string> events;
    std::ostringstream out;
    int frames { 0 };
    // Read when the driver is made, so it must be set before Run.
    bool canDraw { true };

    // The canvas height turns the script's y, counted from the top, into canvas y, counted from
    // the bottom: 20 becomes 1920 - 20 = 1900.
    Rig() { scene.Root().Rect().SetSizeDelta({ 1080, 1920 }); }

    ScriptDriver Driver() {
        auto point = [](const char* what, Vec2 p) {
            return std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                   std::to_string(static_cast<int>(p.y));
        };
        ScriptDriver::Hooks hooks;
        // Stands in for a frame of the app: it notes the keys that are down or typed at that
        // moment.
        hooks.runFrame = [this] {
            ++frames;
            std::string keys;
            if (scene.Keys().WentDown(KeyCode::Escape))
                keys += " escape";
            for (const KeyboardEvent& e : scene.Keys().Events()) {
                if (e.kind == KeyboardEvent::Kind::Text)
                    keys += " text '" + e.text + "'";
                else if (e.press.modifier == KeyModifier::Control)
                    keys += " ctrl+" + std::string(1, static_cast<char>(e.press.key));
                else if (e.press.key == KeyCode::Backspace)
                    keys += " backspace";
            }
            events.push_back("frame" + keys);
            // Ends the key presses with their frame; without it the next frame would log them
            // again.
            scene.Keys().EndFrame();
        };
        // Left empty otherwise, which is how the driver learns that the run cannot draw.
        if (canDraw)
            hooks.runDrawnFrame = [this] {
                ++frames;
                events.push_back("drawn frame");
            };
        hooks.pointerDown = [this, point](Vec2 p) { events.push_back(point("down", p)); };
        hooks.pointerMove = [this, point](Vec2 p) { events.push_back(point("move", p)); };
        hooks.pointerUp = [this, point](Vec2 p) { events.push_back(point("up", p)); };
        hooks.wheel = [this, point](Vec2 p, Vec2 delta) {
            events.push_back(point("wheel", p) + " by " + std::to_string(delta.x) + "," +
                             std::to_string(delta.y));
        };
        hooks.pause = [this](bool paused) { events.push_back(paused ? "pause" : "resume"); };
        hooks.dump = [this] { return Json { { "frames", frames } }; };
        return ScriptDriver(scene, hooks, out);
    }

    bool Run(const std::string& script) {
        std::istringstream in(script);
        return Driver().Run(ParseScript(in, "test.txt"), "test.txt");
    }
};

} // namespace

// The drag of two steps goes from x 500 over 400 to 300, with a frame after each event. The
// release has its own frame at the end point.
TEST(ScriptDriver, TapsAndDragsArriveInCanvasUnitsFrameByFrame) {
    Rig rig;
    rig.Run("tap 100 20\ndrag 500 1000 300 1000 2\n");
    EXPECT_THAT(rig.events,
                ElementsAre("down 100,1900", "frame", "up 100,1900", "frame", "down 500,920", "frame",
                            "move 400,920", "frame", "move 300,920", "frame", "up 300,920", "frame"));
}

// `wheel` turns down the page, `hwheel` sideways (positive to the right), each for one frame.
TEST(ScriptDriver, TheTwoWheelsTurnOnTheirOwnAxes) {
    Rig rig;
    rig.Run("wheel 540 900 2\nhwheel 540 900 -1.5\n");
    EXPECT_THAT(rig.events, ElementsAre("wheel 540,1020 by 0.000000,2.000000", "frame",
                                        "wheel 540,1020 by -1.500000,0.000000", "frame"));
}

// A whole line of text, space included, arrives as one event in one frame, and "back" arrives as
// Escape.
TEST(ScriptDriver, TextAndKeysReachTheKeyboardOneFrameEach) {
    Rig rig;
    rig.Run("text хьаг1 д1а\nkey backspace\nkey ctrl+v\nkey back\n");
    EXPECT_THAT(rig.events,
                ElementsAre("frame text 'хьаг1 д1а'", "frame backspace", "frame ctrl+v", "frame escape"));
}

TEST(ScriptDriver, TapOnANodeHitsItsCentreAndAMissingNodeNamesTheLine) {
    Rig rig;
    Node& button = rig.scene.Root().AddChild("Button");
    button.Rect().SetSizeDelta({ 200, 100 });
    // Measured from the centre of the root: 540 + 100 = 640, and y stays at 960.
    button.Rect().SetAnchoredPosition({ 100, 0 });
    rig.Run("tap /Button\n");
    EXPECT_EQ(rig.events.front(), "down 640,960");

    try {
        rig.Run("frames 1\ntap /Nowhere\n");
        ADD_FAILURE() << "tapped a node that is not there";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("test.txt:2: no node at /Nowhere"));
    }
}

TEST(ScriptDriver, ANodeOffTheScreenCannotBeTapped) {
    // A panel parked below the screen, as the player is while hidden; a finger tapping
    // there would hit nothing, and the script must not go on as if it had.
    Rig rig;
    Node& panel = rig.scene.Root().AddChild("Panel");
    panel.Rect().SetSizeDelta({ 1080, 200 });
    // The centre lies 1100 below the middle of the screen, at canvas y 960 - 1100 = -140. The
    // message counts from the top, as scripts do: 1920 + 140 = 2060.
    panel.Rect().SetAnchoredPosition({ 0, -1100 });
    try {
        rig.Run("tap /Panel\n");
        ADD_FAILURE() << "tapped a node below the screen";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("test.txt:1: /Panel is off the screen (its centre at 540, 2060)"));
    }
    // The check must come before the pointer goes down, or a refused tap would leave a finger on
    // the screen.
    EXPECT_TRUE(rig.events.empty()) << "no pointer went down";
    // Once on the screen, even at its edge, it can.
    panel.Rect().SetAnchoredPosition({ 0, -960 });
    EXPECT_TRUE(rig.Run("tap /Panel\n"));
    // The first event in the log belongs to this second run, as the refused tap added none.
    EXPECT_EQ(rig.events.front(), "down 540,0");
}

TEST(ScriptDriver, WaitRunsFramesForTheTimeAndKeysLastOneFrame) {
    Rig rig;
    // The wait is turned into frames by this rate: 0.5 s at 60 a second is 30.
    rig.scene.SetTargetFrameRate(60);
    rig.Run("wait 0.5\nkey back\nframes 1\n");
    EXPECT_EQ(rig.frames, 30 + 1 + 1);
    // Entries 0 to 29 are the wait, so the key falls in entry 30, and entry 31 shows that it is up
    // again.
    EXPECT_EQ(rig.events[30], "frame escape");
    EXPECT_EQ(rig.events[31], "frame");
}

TEST(ScriptDriver, QuitStopsTheScriptAndDumpWritesJson) {
    Rig rig;
    // Pausing and resuming run no frames, so the count is 2 at the dump and stays there, because
    // nothing after "quit" is played. "dump -" writes to the driver's output stream.
    bool finished = rig.Run("pause\nresume\nframes 2\ndump -\nquit\nframes 5\n");
    EXPECT_FALSE(finished);
    EXPECT_TRUE(rig.scene.QuitRequested());
    EXPECT_EQ(rig.frames, 2);
    EXPECT_EQ(Json::parse(rig.out.str())["frames"], 2);
    EXPECT_EQ(rig.events[0], "pause");
}

TEST(ScriptDriver, DrawRunsOneFrameWithDrawingAndOnlyWhereTheRunCanDraw) {
    Rig rig;
    rig.Run("frames 1\ndraw\nframes 1\n");
    // The drawn frame takes the place of a plain one and is not added to it.
    EXPECT_THAT(rig.events, ElementsAre("frame", "drawn frame", "frame"));

    Rig blind;
    blind.canDraw = false;
    try {
        blind.Run("frames 1\ndraw\n");
        ADD_FAILURE() << "drew in a run that cannot draw";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("test.txt:2: this run cannot draw"));
    }
}
