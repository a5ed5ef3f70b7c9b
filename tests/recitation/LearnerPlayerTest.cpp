// The learner's controls of the player: speed, repeat count, time and close, and how the
// first two are remembered.

#include "RecitationScene.h"

#include "platform/storage/PreferencesStore.h"
#include "platform/ui/TextLabel.h"
#include "recitation/PlayerSettings.h"
#include "tests/support/ExpectLoggedError.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The player of AudioConrolTest with the labels of the new controls. Clip 0 lasts 1 s,
// clip 1 1.5 s.
std::string LearnerScene() {
    // Each label and button is found by its path, so the names under Panel must match the player's
    // fields. The slider reports its changes back to the player through ChangeSliderValue.
    return std::string(R"({
      "nodes": [ { "name": "Canvas", "rect": { "stretch": true }, "children": [
        { "name": "Player", "components": [ { "class": "AudioConrol",
            "audioClips": [ ")") +
           OneSecondClip + R"(", ")" + LongerClip + R"(" ],
            "playerSlider": "Canvas/Panel/Slider:Slider", "turntablePanel": "Canvas/Panel",
            "playButton": "Canvas/Panel/Play", "pauseButton": "Canvas/Panel/Pause",
            "repeatButton": "Canvas/Panel/Repeat", "speedLabel": "Canvas/Panel/Speed:TextLabel",
            "repeatLabel": "Canvas/Panel/Count:TextLabel", "playCounter": "Canvas/Panel/Counter:TextLabel",
            "timeLabel": "Canvas/Panel/Time:TextLabel" } ] },
        { "name": "Panel", "children": [
            { "name": "Slider", "components": [ { "class": "Slider", "onValueChanged": [
                { "target": "Canvas/Player:AudioConrol", "operation": "ChangeSliderValue" } ] } ] },
            { "name": "Play", "components": [ { "class": "Image" }, { "class": "Button" } ] },
            { "name": "Pause", "components": [ { "class": "Image" }, { "class": "Button" } ] },
            { "name": "Repeat", "components": [ { "class": "Image" }, { "class": "Button" } ] },
            { "name": "Speed", "components": [ { "class": "TextLabel" } ] },
            { "name": "Count", "components": [ { "class": "TextLabel" } ] },
            { "name": "Counter", "components": [ { "class": "TextLabel" } ] },
            { "name": "Time", "components": [ { "class": "TextLabel" } ] }
          ] } ] } ] })";
}

std::filesystem::path TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "duas-learner-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer, and the pattern then holds the real folder name.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

// The preferences live in the fixture and the scene in an optional, so one test can throw the
// scene away and start another on the same stored values. Start must come first in each test,
// since the helpers dereference the scene unchecked.
class LearnerPlayerTest : public ::testing::Test {
protected:
    ~LearnerPlayerTest() override {
        // With an error code, remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Starts a scene on the preferences as they stand: a restart of the app.
    RecitationScene& Start() {
        // This destroys the previous scene before it builds the next one, so nothing but the
        // stored preferences carries over.
        _world.emplace();
        // The store must be in place before the player is loaded and started, as that is when the
        // remembered speed and repeat count are picked up.
        _world->scene.SetPreferences(&_store);
        _world->Load(LearnerScene());
        _world->scene.RunStartSteps();
        return *_world;
    }

    AudioConrol& Player() { return _world->Get<AudioConrol>("Canvas/Player"); }
    std::string Text(const char* path) { return _world->Get<engine::TextLabel>(path).Text(); }
    // The sound moves first and the fixed step follows, so the player sees the position reached in
    // this step. Step(0) lets it react without moving the clip.
    void Step(double seconds) {
        _world->audio.Advance(seconds);
        _world->scene.RunFixedSteps();
    }
    // Steps the fixed clock by 20 ms until the player has stopped and rewound.
    int StepsUntilStopped() {
        // Gives up after 1999 steps, about 40 s of clock time, and returns -1, so a player that
        // never ends fails the test instead of hanging it.
        for (int steps = 1; steps < 2000; ++steps) {
            Step(0.02);
            // Silence alone is not the end, because the player is also silent between two plays.
            // There a gap is still running and at least one play is counted.
            if (!_world->audio.IsPlaying() && Player().RepeatGapLeft() == 0 && Player().PlaysDone() == 0)
                return steps;
        }
        return -1;
    }

    // Members are built in the order of declaration: the store needs the folder, and the scene,
    // which uses the store, is destroyed before it.
    std::filesystem::path _folder { TemporaryFolder() };
    engine::PreferencesStore _store { _folder };
    std::optional<RecitationScene> _world;
};

TEST_F(LearnerPlayerTest, SpeedCyclesIsShownAppliesToThePlayerAndIsRemembered) {
    Start();
    EXPECT_EQ(Text("Canvas/Panel/Speed"), "1\u00D7");
    // Starting from 1, the speed climbs to 1.5, wraps to 0.5 and climbs back to 1. The sixth entry
    // proves that the cycle closes. All of these values are exact in binary, so they can be
    // compared with EXPECT_EQ.
    const std::vector<std::pair<double, const char*>> cycle {
        { 1.25, "1.25\u00D7" }, { 1.5, "1.5\u00D7" }, { 0.5, "0.5\u00D7" },
        { 0.75, "0.75\u00D7" }, { 1, "1\u00D7" },     { 1.25, "1.25\u00D7" }
    };
    for (const auto& [speed, shown] : cycle) {
        Player().NextSpeed();
        EXPECT_EQ(Player().Speed(), speed);
        EXPECT_EQ(_world->audio.Speed(), speed);
        EXPECT_EQ(Text("Canvas/Panel/Speed"), shown);
    }
    Player().NextSpeed(); // 1.5
    // The second start must read 1.5 from the store and apply it to a new audio player, not merely
    // show it on the label.
    Start();
    EXPECT_EQ(Player().Speed(), 1.5);
    EXPECT_EQ(_world->audio.Speed(), 1.5);
    EXPECT_EQ(Text("Canvas/Panel/Speed"), "1.5\u00D7");
}

// In clip time: at 0.5 the slider and the time label move half as fast as the clock.
TEST_F(LearnerPlayerTest, AtHalfSpeedThePositionAdvancesAtHalfTheClocksRate) {
    Start();
    for (int i = 0; i < 3; ++i)
        Player().NextSpeed(); // 0.5
    Player().PlayClip(1);
    // 50 steps of 0.02 s are 1 s of clock time, hence 0.5 s of the clip and a third of the slider.
    for (int i = 0; i < 50; ++i)
        Step(0.02);
    EXPECT_NEAR(_world->audio.Position(), 0.5, 1e-9);
    EXPECT_NEAR(_world->Get<engine::Slider>("Canvas/Panel/Slider").Value(), 0.5 / 1.5, 1e-3);
    // The position is cut to whole seconds while the length is rounded: 0.5 gives 0:00 and 1.5
    // gives 0:02.
    EXPECT_EQ(Text("Canvas/Panel/Time"), "0:00 / 0:02");
}

TEST_F(LearnerPlayerTest, RepeatCountPlaysTheClipNTimesWithAPauseBetweenAndThenEnds) {
    Start();
    // One press moves the count from 1 to 3.
    Player().NextRepeat();
    EXPECT_EQ(Text("Canvas/Panel/Count"), "\u00D73");
    Player().PlayClip(0);
    // The counter names the play under way, one more than the plays done.
    EXPECT_EQ(Text("Canvas/Panel/Counter"), "1/3");
    // Three plays of 1 s and two pauses of 1 s, give or take the steps that notice an end.
    int steps = StepsUntilStopped();
    // 3 s of sound and 2 s of pauses make about 250 steps, and the tolerance of 0.1 s allows five
    // steps either way.
    EXPECT_NEAR(steps * 0.02, 3 * 1.0 + 2 * AudioConrol::RepeatGap, 0.1);
    EXPECT_TRUE(_world->At("Canvas/Panel/Play").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Panel/Counter"), "1/3");

    // The counter while it runs, and the silence of the pause.
    Player().PlayClip(0);
    // 52 steps are 1.04 s, just past the end of the 1 s clip. The player is then in the first
    // pause, and the counter already names the second play.
    for (int i = 0; i < 52; ++i)
        Step(0.02);
    EXPECT_EQ(Player().PlaysDone(), 1);
    EXPECT_EQ(Text("Canvas/Panel/Counter"), "2/3");
    EXPECT_FALSE(_world->audio.IsPlaying());
    EXPECT_GT(Player().RepeatGapLeft(), 0.5F);
    EXPECT_EQ(_world->audio.Position(), 0.0);
    // Another second brings the clock to 2.04 s, by which time the pause is over and the second
    // play has begun.
    for (int i = 0; i < 50; ++i)
        Step(0.02);
    EXPECT_TRUE(_world->audio.IsPlaying());
}

TEST_F(LearnerPlayerTest, TheLoopWinsOverTheCountAndAReadersPauseIsNoEnd) {
    Start();
    Player().NextRepeat();
    Player().NextRepeat(); // x7
    Player().LoopAudio();
    Player().PlayClip(0);
    // 10 s of clock time takes the 1 s clip past its end many times, yet the loop counts none of
    // these as a play.
    for (int i = 0; i < 500; ++i)
        Step(0.02);
    EXPECT_TRUE(_world->audio.IsPlaying());
    EXPECT_EQ(Player().PlaysDone(), 0);

    // The same call switches the loop off again, so the count of 7 is in force for the second half
    // of the test.
    Player().LoopAudio();
    Player().PlayClip(0);
    // 49 steps stop at 0.98 s, close enough to the end to be treated as finished, though the clip
    // is still playing.
    for (int i = 0; i < 49; ++i)
        Step(0.02);
    Player().PauseAudio();
    Step(0);
    // Above the end mark a pause rewinds as an end does, but starts no further play.
    EXPECT_EQ(Player().PlaysDone(), 0);
    EXPECT_EQ(Player().RepeatGapLeft(), 0.0F);
    EXPECT_EQ(_world->Get<engine::Slider>("Canvas/Panel/Slider").Value(), 0.0F);
}

TEST_F(LearnerPlayerTest, CloseStopsRewindsAndSlidesThePanelDown) {
    Start();
    // With a count of 3, a close mistaken for the end of a play would bring the sound back after
    // the pause.
    Player().NextRepeat();
    Player().PlayClip(1);
    Step(0.5);
    Player().Close();
    EXPECT_FALSE(_world->audio.IsPlaying());
    EXPECT_EQ(_world->audio.Position(), 0.0);
    EXPECT_TRUE(Player().HideTurntable());
    EXPECT_EQ(Player().PlaysDone(), 0);
    EXPECT_EQ(Text("Canvas/Panel/Time"), "0:00 / 0:02");
    // 4 s is well beyond the pause between plays, so a repeat left pending would have started by
    // now.
    for (int i = 0; i < 200; ++i)
        Step(0.02);
    EXPECT_FALSE(_world->audio.IsPlaying());
}

// The texts are written to the store as they stand. Speed and repeat fall back separately, each
// with its own log line, so a row with two bad values expects 2.
struct StoredCase {
    const char* speed;
    const char* repeat;
    double expectedSpeed;
    int expectedRepeat;
    int logLines;
};

TEST_F(LearnerPlayerTest, StoredSettingsThatAreNotOfTheCycleFallBackWithOneLogLineEach) {
    // The stored text must match a cycle value exactly. "0.750" equals 0.75 as a number and is
    // still refused, as are a trailing newline or space, and 2 and 5 are plain numbers that the
    // cycles lack.
    const StoredCase cases[] = {
        { "0.75", "7", 0.75, 7, 0 }, { "1.5", "3", 1.5, 3, 0 },   { "2", "5", 1, 1, 2 },
        { "", "", 1, 1, 2 },         { "fast", "-3", 1, 1, 2 },   { "0.750", "3.0", 1, 1, 2 },
        { "nan", "1e9", 1, 1, 2 },   { "1.25\n", "7 ", 1, 1, 2 }, { "\xff\xfe", "three", 1, 1, 2 },
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + " / " + c.repeat);
        _store.WriteString(PlayerSettings::SpeedKey, c.speed);
        _store.WriteString(PlayerSettings::RepeatKey, c.repeat);
        // Each line names its key, and only lines of the player's keys are declared.
        std::optional<ExpectLoggedError> fellBack;
        // Declared before Start, which does the reading and logging, and only for rows that should
        // log. A good row leaves it empty, so an unexpected line is not excused.
        if (c.logLines > 0)
            fellBack.emplace("preferences: player");
        Start();
        EXPECT_EQ(Player().Speed(), c.expectedSpeed);
        EXPECT_EQ(Player().RepeatCount(), c.expectedRepeat);
        EXPECT_EQ(fellBack ? static_cast<int>(fellBack->Lines().size()) : 0, c.logLines);
    }
}

// The position is cut and the length rounded: 7.9 shows as 0:07, 125.6 as 2:06.
TEST(PlayerSettings, TimeIsWholeSecondsOfTheClip) {
    EXPECT_EQ(PlayerSettings::TimeText(7.9, 21.4), "0:07 / 0:21");
    EXPECT_EQ(PlayerSettings::TimeText(0, 0), "0:00 / 0:00");
    EXPECT_EQ(PlayerSettings::TimeText(65.2, 125.6), "1:05 / 2:06");
    // Never past the total, never below zero.
    EXPECT_EQ(PlayerSettings::TimeText(21.45, 21.4), "0:21 / 0:21");
    EXPECT_EQ(PlayerSettings::TimeText(-1, 3), "0:00 / 0:03");
}

} // namespace
