// One contract for every AudioPlayer: the silent player stepped by a simulated frame clock,
// and the SDL2_mixer player on a real (in tests: SDL's dummy) audio device in real time.
// The real player is only ever polled with generous deadlines; nothing here measures speed.

#include "platform/headless/SilentAudioPlayer.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "tests/platform/media/MediaData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

using engine::AudioClip;
using engine::AudioPlayer;

namespace {

constexpr double FrameSeconds { 1.0 / 60 };

// Time passes only when the rig says so: one frame of the test clock per step.
struct SilentRig {
    engine::SilentAudioPlayer player;
    double elapsed { 0 };

    void Step() {
        elapsed += FrameSeconds;
        player.Update(FrameSeconds);
    }
    double Elapsed() const { return elapsed; }
    // Positions of a simulated play head are exact.
    static constexpr double Tolerance { 1e-9 };
};

// Real time: the device consumes the stream at its own pace while the rig polls.
struct SdlRig {
    engine::SdlAudioDevice device;
    engine::SdlAudioPlayer player { device };
    std::chrono::steady_clock::time_point start { std::chrono::steady_clock::now() };

    void Step() {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        player.Update(FrameSeconds);
    }
    double Elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The mixer reports positions to a decoded sample; a seek lands on one.
    static constexpr double Tolerance { 2e-3 };
};

template <typename Rig> class AudioPlayerContract : public ::testing::Test {
protected:
    // A wrong player must fail rather than hang: far longer than any clip here takes.
    static constexpr double Deadline { 15 };

    AudioPlayerContract() { _player.SetClip(_oneSecond); }

    // Steps until `done` holds; false when the deadline passes first.
    bool RunUntil(const std::function<bool()>& done) {
        double until = _rig.Elapsed() + Deadline;
        while (!done()) {
            if (_rig.Elapsed() > until)
                return false;
            _rig.Step();
        }
        return true;
    }

    // Steps for a while, for properties that must hold throughout.
    void RunFor(double seconds, const std::function<void()>& check) {
        double until = _rig.Elapsed() + seconds;
        while (_rig.Elapsed() < until) {
            _rig.Step();
            check();
        }
    }

    // Plays until the play head has wrapped to the start; false when it stopped or the
    // deadline passed instead.
    bool RunUntilWrapped() {
        double last = _player.Position();
        bool stopped = false;
        bool wrapped = RunUntil([&] {
            double now = _player.Position();
            stopped = stopped || !_player.IsPlaying();
            bool back = now < last - 0.3;
            last = now;
            return back || stopped;
        });
        return wrapped && !stopped;
    }

    Rig _rig;
    AudioPlayer& _player { _rig.player };
    std::shared_ptr<AudioClip> _oneSecond { std::make_shared<AudioClip>(MediaData(OneSecondStereo)) };
    std::shared_ptr<AudioClip> _longer { std::make_shared<AudioClip>(MediaData(OneAndAHalfSecondsMono)) };
    static constexpr double Tolerance { Rig::Tolerance };
};

using Rigs = ::testing::Types<SilentRig, SdlRig>;

class RigNames {
public:
    template <typename Rig> static std::string GetName(int) {
        return std::is_same_v<Rig, SilentRig> ? "Silent" : "Sdl";
    }
};

TYPED_TEST_SUITE(AudioPlayerContract, Rigs, RigNames);

} // namespace

TYPED_TEST(AudioPlayerContract, NewClipStandsAtTheStartAndKnowsItsLength) {
    AudioPlayer& player = this->_player;
    EXPECT_EQ(player.Clip(), this->_oneSecond);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Position(), 0.0);
    EXPECT_DOUBLE_EQ(this->_oneSecond->Length(), 1.0);
    EXPECT_DOUBLE_EQ(this->_longer->Length(), 1.5);

    player.SetClip(nullptr);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    player.SetPosition(0.5);
    EXPECT_EQ(player.Position(), 0.0);
}

TYPED_TEST(AudioPlayerContract, PositionAdvancesWhilePlayingAndHoldsWhilePaused) {
    AudioPlayer& player = this->_player;
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    double last = 0;
    bool backwards = false;
    ASSERT_TRUE(this->RunUntil([&] {
        backwards = backwards || player.Position() < last;
        last = player.Position();
        return last >= 0.3;
    }));
    EXPECT_FALSE(backwards);
    EXPECT_TRUE(player.IsPlaying());

    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    double held = player.Position();
    EXPECT_GE(held, 0.3);
    this->RunFor(0.3, [&] { ASSERT_NEAR(player.Position(), held, this->Tolerance); });
    EXPECT_FALSE(player.IsPlaying());

    // Play continues from where it stood, not from the start.
    player.Play();
    this->_rig.Step();
    EXPECT_GE(player.Position(), held - this->Tolerance);
    EXPECT_TRUE(this->RunUntil([&] { return player.Position() > held + 0.1; }));
}

TYPED_TEST(AudioPlayerContract, SeekWorksBeforePlayWhilePausedAndWhilePlaying) {
    AudioPlayer& player = this->_player;
    player.SetPosition(0.5);
    EXPECT_NEAR(player.Position(), 0.5, this->Tolerance);
    player.Play();
    this->_rig.Step();
    EXPECT_GE(player.Position(), 0.5 - this->Tolerance);

    player.Pause();
    player.SetPosition(0.25);
    EXPECT_NEAR(player.Position(), 0.25, this->Tolerance);
    this->RunFor(0.1, [&] { ASSERT_NEAR(player.Position(), 0.25, this->Tolerance); });
    player.Play();
    this->_rig.Step();
    EXPECT_GE(player.Position(), 0.25 - this->Tolerance);
    EXPECT_LT(player.Position(), 0.5);

    ASSERT_TRUE(this->RunUntil([&] { return player.Position() >= 0.6; }));
    player.SetPosition(0.1);
    EXPECT_LT(player.Position(), 0.3);
    EXPECT_TRUE(player.IsPlaying());

    // Outside the clip the play head stops at its ends.
    player.Pause();
    player.SetPosition(-2);
    EXPECT_NEAR(player.Position(), 0.0, this->Tolerance);
    player.SetPosition(0.98);
    player.SetPosition(7);
    EXPECT_LE(player.Position(), 1.0 + this->Tolerance);
    EXPECT_GE(player.Position(), 0.98 - this->Tolerance);
}

TYPED_TEST(AudioPlayerContract, EndOfClipStopsAndRewindsWhenNotLooping) {
    AudioPlayer& player = this->_player;
    player.SetPosition(0.7);
    player.Play();
    ASSERT_TRUE(this->RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(player.Position(), 0.0);
    this->RunFor(0.2, [&] {
        ASSERT_FALSE(player.IsPlaying());
        ASSERT_EQ(player.Position(), 0.0);
    });

    // Played again it starts over.
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(this->RunUntil([&] { return player.Position() > 0.1; }));

    // A seek to the end (a progress bar dragged all the way) ends the clip too.
    player.SetPosition(5);
    ASSERT_TRUE(this->RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(player.Position(), 0.0);
}

TYPED_TEST(AudioPlayerContract, LoopingClipWrapsAndKeepsPlaying) {
    AudioPlayer& player = this->_player;
    player.SetLoop(true);
    player.SetPosition(0.7);
    player.Play();
    ASSERT_TRUE(this->RunUntilWrapped());
    EXPECT_TRUE(this->RunUntil([&] { return player.Position() > 0.1; }));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.Loop());
}

TYPED_TEST(AudioPlayerContract, LoopFlagChangedWhilePlayingDecidesTheCurrentPass) {
    AudioPlayer& player = this->_player;
    player.SetPosition(0.6);
    player.Play();
    this->_rig.Step();
    ASSERT_TRUE(player.IsPlaying());
    player.SetLoop(true);
    ASSERT_TRUE(this->RunUntilWrapped());

    ASSERT_TRUE(this->RunUntil([&] { return player.Position() >= 0.6; }));
    player.SetLoop(false);
    ASSERT_TRUE(this->RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(player.Position(), 0.0);
}

TYPED_TEST(AudioPlayerContract, NewClipStopsPlaybackAndKeepsTheLoopFlag) {
    AudioPlayer& player = this->_player;
    player.SetLoop(true);
    player.Play();
    ASSERT_TRUE(this->RunUntil([&] { return player.Position() >= 0.2; }));

    player.SetClip(this->_longer);
    EXPECT_EQ(player.Clip(), this->_longer);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Position(), 0.0);
    EXPECT_TRUE(player.Loop());
    this->RunFor(0.1, [&] { ASSERT_EQ(player.Position(), 0.0); });

    // The new clip plays its own length: past the end of the old one.
    player.SetPosition(1.2);
    EXPECT_NEAR(player.Position(), 1.2, this->Tolerance);
    player.Play();
    ASSERT_TRUE(this->RunUntilWrapped());
}

// A clip that does not decode is refused when it is set, and the player is left without one:
// nothing plays and nothing fails later on every frame.
TYPED_TEST(AudioPlayerContract, ClipThatDoesNotDecodeIsRefusedWhenSet) {
    AudioPlayer& player = this->_player;
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("duas-broken-clip-" + std::to_string(::getpid()) + ".ogg");
    std::ofstream(file) << "not an Ogg file";
    EXPECT_THROW(player.SetClip(std::make_shared<AudioClip>(file)), std::runtime_error);
    std::filesystem::remove(file);
    EXPECT_EQ(player.Clip(), nullptr);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    this->RunFor(0.1, [&] { ASSERT_EQ(player.Position(), 0.0); });
}

// The play head stays in clip time: at half speed it moves about half as fast as the clock,
// at one and a half about half as fast again. The bounds are wide: the real device's buffer
// and the stretcher's latency blur the rate over a short stretch.
TYPED_TEST(AudioPlayerContract, PositionAdvancesAtTheSpeedsRateInClipTime) {
    AudioPlayer& player = this->_player;
    player.SetClip(this->_longer);
    for (double speed : { 0.5, 1.5 }) {
        SCOPED_TRACE(speed);
        player.SetSpeed(speed);
        EXPECT_EQ(player.Speed(), speed);
        player.SetPosition(0.1);
        player.Play();
        double from = this->_rig.Elapsed();
        ASSERT_TRUE(this->RunUntil([&] { return this->_rig.Elapsed() - from >= 0.5; }));
        double moved = player.Position() - 0.1;
        double expected = speed * (this->_rig.Elapsed() - from);
        EXPECT_NEAR(moved, expected, 0.15);
        player.Pause();
    }
    // The speed survives a new clip, as the loop flag does.
    player.SetClip(this->_oneSecond);
    EXPECT_EQ(player.Speed(), 1.5);
}
