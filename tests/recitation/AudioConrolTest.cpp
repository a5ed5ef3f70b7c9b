/*
 * Drives the clip player through a small scene and checks the sound, the slider, the sliding panel
 * and the controls against one another. Two clocks are turned by hand: Step moves the silent
 * player's head and then runs the fixed steps, in which the slider follows it, while Frames runs
 * the frame steps, in which the panel glides. PlayClip and CloseTurntable choose the panel's
 * direction, and the frames after them do the moving. The fixture has loaded the scene and run its
 * start steps before a test body begins.
 */
#include "RecitationScene.h"

#include <gtest/gtest.h>

#include <string>

using engine::Vec2;

namespace {

// The player with its panel along the bottom edge: a slider bound to ChangeSliderValue and
// play, pause and loop controls bound to their operations. Clip 0 lasts 1 s, clip 1 1.5 s,
// slot 2 is empty.
std::string PlayerScene() {
    // The raw string is closed and reopened around the clip constants, because nothing can be
    // spliced into a raw literal. The null after them keeps slot 2 in the table without a clip.
    return std::string(R"({
      "nodes": [ { "name": "Canvas", "rect": { "stretch": true }, "children": [
        { "name": "Player", "components": [ { "class": "AudioConrol",
            "audioClips": [ ")") +
           OneSecondClip + R"(", ")" + LongerClip + R"(", null ],
            "playerSlider": "Canvas/Panel/Slider:Slider", "turntablePanel": "Canvas/Panel",
            "playButton": "Canvas/Panel/Play", "pauseButton": "Canvas/Panel/Pause",
            "repeatButton": "Canvas/Panel/Repeat" } ] },
        { "name": "Panel", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                                     "position": [0, 40], "size": [0, 272] },
          "children": [
            { "name": "Slider", "components": [ { "class": "Slider", "onValueChanged": [
                { "target": "Canvas/Player:AudioConrol", "operation": "ChangeSliderValue" } ] } ] },
            { "name": "Play", "components": [ { "class": "Image" }, { "class": "Button" } ] },
            { "name": "Pause", "components": [ { "class": "Image" }, { "class": "Button" } ] },
            { "name": "Repeat", "components": [ { "class": "Image", "color": "#D3A466" }, { "class": "Button" } ] }
          ] } ] } ] })";
}

class AudioConrolTest : public ::testing::Test {
protected:
    AudioConrolTest() {
        // The start steps come after the load, since they act on the loaded nodes: they hide the
        // panel and set the two positions it glides between.
        world.Load(PlayerScene());
        world.scene.RunStartSteps();
    }

    AudioConrol& Player() { return world.Get<AudioConrol>("Canvas/Player"); }
    engine::Slider& Slider() { return world.Get<engine::Slider>("Canvas/Panel/Slider"); }
    Vec2 PanelPosition() { return world.At("Canvas/Panel").Rect().AnchoredPosition(); }
    bool Shown(const char* path) { return world.At(path).ActiveSelf(); }

    // One fixed step of the slider sync with the play head moved by `seconds` before it.
    void Step(double seconds) {
        // The head moves first, so the slider sync that follows already sees the new position.
        world.audio.Advance(seconds);
        world.scene.RunFixedSteps();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.scene.RunFrameSteps();
    }

    RecitationScene world;
};

TEST_F(AudioConrolTest, FirstActivationHidesThePanelAndSetsItsTwoPositions) {
    EXPECT_FALSE(Shown("Canvas/Panel"));
    EXPECT_TRUE(Player().HideTurntable());
    // The first frames move the hidden panel from its scene position toward the hidden one.
    Frames(1);
    // One frame covers a tenth of the way from 40 to the hidden position -141: 40 - 18.1 = 21.9.
    EXPECT_FLOAT_EQ(PanelPosition().y, 40 + (-141 - 40) * 0.1F);
}

TEST_F(AudioConrolTest, PlayingReplacesTheClipFromTheStartWhileThePanelKeepsRising) {
    Player().PlayClip(0);
    Frames(3);
    Step(0.5);
    // Taken after three frames of rising, so the last check can tell a panel that keeps rising
    // from one that was put back to its start.
    float risen = PanelPosition().y;

    Player().PlayClip(1);
    EXPECT_EQ(world.audio.Clip()->File().filename(), "tone_1500ms_22k_mono.ogg");
    EXPECT_DOUBLE_EQ(world.audio.Position(), 0);
    EXPECT_TRUE(world.audio.IsPlaying());
    EXPECT_FLOAT_EQ(Slider().Value(), 0);
    EXPECT_NEAR(Player().ClipLength(), 1.5, 0.01);
    EXPECT_TRUE(Shown("Canvas/Panel"));
    EXPECT_TRUE(Shown("Canvas/Panel/Pause"));
    EXPECT_FALSE(Shown("Canvas/Panel/Play"));
    EXPECT_TRUE(Player().UnhideTurntable());
    Frames(1);
    EXPECT_GT(PanelPosition().y, risen);
}

TEST_F(AudioConrolTest, TheSliderFollowsThePlayHeadWithoutSeeking) {
    Player().PlayClip(1);
    Step(0.75);
    // 0.75 s of a 1.5 s clip is half the slider. The head must still stand at 0.75 afterwards: if
    // the sync raised the slider's change event, ChangeSliderValue would seek in the clip being
    // played.
    EXPECT_NEAR(Slider().Value(), 0.5, 0.01);
    EXPECT_NEAR(world.audio.Position(), 0.75, 1e-9);
}

TEST_F(AudioConrolTest, DraggingTheSliderSeeks) {
    Player().PlayClip(1);
    // SetValue raises the change event as a drag does, and 0.4 of 1.5 s is 0.6 s.
    Slider().SetValue(0.4F);
    EXPECT_NEAR(world.audio.Position(), 0.6, 0.01);
}

TEST_F(AudioConrolTest, TheEndOfAClipRewindsAndShowsThePlayControl) {
    Player().PlayClip(0);
    // 49 steps of 20 ms bring the head to 0.98 s, close enough to the end of the 1 s clip for the
    // stop that follows to count as an end.
    for (int i = 0; i < 49; ++i)
        Step(0.02);
    EXPECT_GT(Slider().Value(), 0.96F);
    Step(0.05); // the clip runs out: the silent player stops and rewinds itself
    ASSERT_FALSE(world.audio.IsPlaying());
    // A step without any advance lets the component react to a player that has already stopped.
    Step(0);
    EXPECT_FLOAT_EQ(Slider().Value(), 0);
    EXPECT_DOUBLE_EQ(world.audio.Position(), 0);
    EXPECT_TRUE(Shown("Canvas/Panel/Play"));
    EXPECT_FALSE(Shown("Canvas/Panel/Pause"));
}

// An end is told from the slider's last value. Three steps of 0.3 s leave it at 0.9, the fourth
// runs past 1 s, and 0.9 is too low to count, so slider and controls stay as they were.
TEST_F(AudioConrolTest, AClipThatEndsBetweenTwoCoarseStepsIsNotRewound) {
    Player().PlayClip(0);
    for (int i = 0; i < 3; ++i)
        Step(0.3);
    EXPECT_NEAR(Slider().Value(), 0.9, 0.01);
    Step(0.3);
    Step(0);
    EXPECT_NEAR(Slider().Value(), 0.9, 0.01);
    EXPECT_TRUE(Shown("Canvas/Panel/Pause"));
    EXPECT_FALSE(Shown("Canvas/Panel/Play"));
}

TEST_F(AudioConrolTest, LoopingNeverEndsAndTheSliderWraps) {
    Player().LoopAudio();
    EXPECT_TRUE(world.audio.Loop());
    // Black marks the loop as on. Switching it off brings back the scene's own colour: #D3A466 is
    // 211, 164, 102.
    EXPECT_EQ(world.Get<engine::Image>("Canvas/Panel/Repeat").GetColor(), (engine::Color { 0, 0, 0, 1 }));
    Player().PlayClip(0);
    for (int i = 0; i < 49; ++i)
        Step(0.02);
    // 0.98 + 0.05 s passes the end by 0.03 s, so a looping head lands near 0.03 and the slider
    // with it.
    Step(0.05);
    EXPECT_TRUE(world.audio.IsPlaying());
    EXPECT_LT(Slider().Value(), 0.1F);
    EXPECT_TRUE(Shown("Canvas/Panel/Pause"));

    Player().LoopAudio();
    EXPECT_FALSE(world.audio.Loop());
    EXPECT_EQ(world.Get<engine::Image>("Canvas/Panel/Repeat").GetColor(),
              engine::Color::FromBytes(211, 164, 102));
}

TEST_F(AudioConrolTest, PauseAndResumeSwapTheControls) {
    Player().PlayClip(0);
    Player().PauseAudio();
    EXPECT_FALSE(world.audio.IsPlaying());
    EXPECT_TRUE(Shown("Canvas/Panel/Play"));
    EXPECT_FALSE(Shown("Canvas/Panel/Pause"));
    Player().ResumeAudio();
    EXPECT_TRUE(world.audio.IsPlaying());
    EXPECT_FALSE(Shown("Canvas/Panel/Play"));
    EXPECT_TRUE(Shown("Canvas/Panel/Pause"));
}

TEST_F(AudioConrolTest, ClosingWhileRisingTurnsThePanelBackAtOnce) {
    Player().PlayClip(1);
    Frames(5);
    Step(0.3);
    // The panel is caught half-way up, so a drop after a single frame shows that closing does not
    // wait for the rise to finish.
    float risen = PanelPosition().y;
    Player().CloseTurntable();
    EXPECT_TRUE(Player().HideTurntable());
    EXPECT_FALSE(Player().UnhideTurntable());
    EXPECT_FALSE(world.audio.IsPlaying());
    EXPECT_DOUBLE_EQ(world.audio.Position(), 0);
    // Controls and slider keep their state; the panel stays active.
    EXPECT_TRUE(Shown("Canvas/Panel/Pause"));
    // 0.3 s of 1.5 s: closing rewinds the sound but leaves the slider where the last sync put it.
    EXPECT_NEAR(Slider().Value(), 0.2, 0.01);
    EXPECT_TRUE(Shown("Canvas/Panel"));
    Frames(1);
    EXPECT_LT(PanelPosition().y, risen);
}

TEST_F(AudioConrolTest, ThePanelStopsWithinOneUnitWithoutSnapping) {
    Player().PlayClip(0);
    int frames = 0;
    // A panel that covers a share of the remaining way never quite arrives, so the flag drops once
    // less than about one unit is left: from 135 on the way to 136, and from -140 on the way to
    // -141. The frame limits end the loops if a flag never drops.
    while (Player().UnhideTurntable() && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(PanelPosition().y, 135);
    EXPECT_LT(PanelPosition().y, 136);
    Player().CloseTurntable();
    while (Player().HideTurntable() && frames < 2000) {
        Frames(1);
        ++frames;
    }
    EXPECT_LE(PanelPosition().y, -140);
    EXPECT_GT(PanelPosition().y, -141);
    EXPECT_TRUE(Shown("Canvas/Panel"));
}

// The share of the way covered per frame comes from the fixed time step, whatever the frame lasted.
TEST_F(AudioConrolTest, ThePanelsSpeedPerFrameIsSetByTheFixedStep) {
    struct Case {
        float fixedStep;
        float frameTime;
        float share;
    };
    // The expected share is five times the fixed step, held at 1: 0.02 gives 0.1, 0.04 gives 0.2,
    // and 0.5 would give 2.5, which would overshoot. The second case changes the frame time alone
    // and expects the same share.
    for (Case c : { Case { 0.02F, 0.011F, 0.1F }, Case { 0.02F, 0.25F, 0.1F }, Case { 0.04F, 0.011F, 0.2F },
                    Case { 0.5F, 0.011F, 1.0F } }) {
        world.scene.SetFixedTimeStep(c.fixedStep);
        world.scene.SetFrameTime(c.frameTime);
        Player().PlayClip(0);
        Vec2 before = PanelPosition();
        Frames(1);
        EXPECT_NEAR(PanelPosition().y, before.y + (136 - before.y) * c.share, 1e-3) << c.fixedStep;
        Player().CloseTurntable();
        // Enough frames to settle the panel at the hidden end, so the next case starts from a
        // resting panel.
        Frames(200);
    }
}

TEST_F(AudioConrolTest, AnIdOutsideTheTableOrAnEmptySlotStopsAfterTheRewind) {
    Player().PlayClip(0);
    Step(0.5);
    // Paused on purpose: the state that must survive the failed calls then differs from the one a
    // successful PlayClip leaves behind.
    Player().PauseAudio();
    // One ID past the three slots, one below zero, and the slot that holds null.
    for (int id : { 58, -1, 2 }) {
        SCOPED_TRACE(id);
        // Slider and head are moved off zero for each ID, since otherwise the rewind could not be
        // seen. The slider is set without its event so that it does not seek as well.
        Slider().SetValueWithoutNotify(0.5F);
        world.audio.SetPosition(0.5);
        EXPECT_ANY_THROW(Player().PlayClip(id));
        EXPECT_TRUE(Player().UnhideTurntable());
        EXPECT_FLOAT_EQ(Slider().Value(), 0);
        EXPECT_DOUBLE_EQ(world.audio.Position(), 0);
        // The clip, the playback state and the controls are those from before the call.
        EXPECT_EQ(world.audio.Clip()->File().filename(), "tone_1000ms_48k_stereo.ogg");
        EXPECT_FALSE(world.audio.IsPlaying());
        EXPECT_TRUE(Shown("Canvas/Panel/Play"));
    }
}

} // namespace
