// What the silent player adds to the shared player contract: its play head is driven by the
// frame loop's clock alone, so headless runs read the same positions every time.

#include "platform/headless/SilentAudioPlayer.h"
#include "platform/headless/TestClock.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/platform/media/MediaData.h"

#include <gtest/gtest.h>

using engine::AudioClip;
using engine::SilentAudioPlayer;

TEST(SilentAudioPlayer, FollowsTheTestClockThroughTheFrameLoop) {
    engine::Scene scene;
    scene.SetTargetFrameRate(50);
    engine::TestClock clock;
    engine::FrameLoop loop(scene, clock);
    SilentAudioPlayer player;
    // The player moves only through this callback, once per frame with the seconds the loop passes
    // in. The other four stages stay empty.
    loop.SetStages({ {}, [&](double frameSeconds) { player.Update(frameSeconds); }, {}, {}, {} });
    player.SetClip(std::make_shared<AudioClip>(MediaData(OneAndAHalfSecondsMono)));
    player.Play();

    for (int frame = 0; frame < 30; ++frame)
        loop.RunFrame();
    // Thirty frames of 1/50 s make 0.6 s, well inside the 1.5 s clip, so the end cannot rewind the
    // play head. The tolerance absorbs the rounding of thirty additions.
    EXPECT_NEAR(player.Position(), 30 / 50.0, 1e-9);

    player.Pause();
    for (int frame = 0; frame < 30; ++frame)
        loop.RunFrame();
    // The loop goes on calling Update during the pause, so this shows that the player itself
    // ignores the time.
    EXPECT_NEAR(player.Position(), 30 / 50.0, 1e-9);
}

TEST(SilentAudioPlayer, OneLongStepEndsOrWrapsAsADeviceWould) {
    struct Case {
        bool loop;
        double start;
        double step;
        bool playing;
        double position;
    };
    // The clip is 1 s long.
    for (const Case& c : { Case { false, 0.25, 0.75, false, 0.0 }, Case { false, 0.25, 5.0, false, 0.0 },
                           Case { true, 0.25, 0.75, true, 0.0 }, Case { true, 0.25, 2.5, true, 0.75 },
                           Case { true, 0.5, 0.25, true, 0.75 } }) {
        SCOPED_TRACE("loop " + std::to_string(c.loop) + ", from " + std::to_string(c.start) + " by " +
                     std::to_string(c.step));
        SilentAudioPlayer player;
        player.SetClip(std::make_shared<AudioClip>(MediaData(OneSecondStereo)));
        player.SetLoop(c.loop);
        // The clip has to be set first, since setting one puts the play head back at 0.
        player.SetPosition(c.start);
        player.Play();
        player.Advance(c.step);
        EXPECT_EQ(player.IsPlaying(), c.playing);
        EXPECT_NEAR(player.Position(), c.position, 1e-9);
    }
}
