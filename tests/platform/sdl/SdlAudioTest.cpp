#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/sdl/SdlMixer.h"
#include "tests/platform/media/MediaData.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

using engine::AudioClip;
using engine::SdlAudioDevice;
using engine::SdlAudioPlayer;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        ::setenv(name, value, 1);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(SdlAudioDevice, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-sound-driver");
        SdlAudioDevice device;
        EXPECT_EQ(device.DriverName(), "dummy");
        SdlAudioPlayer player(device);
        player.SetClip(std::make_shared<AudioClip>(MediaData(OneSecondStereo)));
        player.Play();
        EXPECT_TRUE(player.IsPlaying());
    }
    // The fallback is an override for this process; later tests choose their driver again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// The length a clip reads from the file's headers, without any device, is the one the
// mixer finds once it has opened the stream.
TEST(SdlAudioPlayer, ClipLengthAgreesWithTheMixer) {
    SdlAudioDevice device;
    for (const char* file : { OneSecondStereo, OneAndAHalfSecondsMono }) {
        SCOPED_TRACE(file);
        Mix_Music* music = Mix_LoadMUS(MediaData(file).c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_NEAR(AudioClip(MediaData(file)).Length(), Mix_MusicDuration(music), 1e-6);
        Mix_FreeMusic(music);
    }
}

TEST(SdlAudioPlayer, OnlyOnePlayerAtATime) {
    SdlAudioDevice device;
    {
        SdlAudioPlayer first(device);
        EXPECT_THROW(SdlAudioPlayer second(device), std::logic_error);
    }
    EXPECT_NO_THROW(SdlAudioPlayer again(device));
}

TEST(SdlAudioPlayer, UnreadableClipIsAnErrorNamingTheFileAndLeavesNoClip) {
    std::filesystem::path bad = std::filesystem::temp_directory_path() / "duas-sdl-audio-not-ogg.ogg";
    std::ofstream(bad, std::ios::binary) << "this is not a recording";
    SdlAudioDevice device;
    SdlAudioPlayer player(device);
    player.SetClip(std::make_shared<AudioClip>(MediaData(OneSecondStereo)));
    try {
        player.SetClip(std::make_shared<AudioClip>(bad));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos) << error.what();
    }
    std::filesystem::remove(bad);
    EXPECT_EQ(player.Clip(), nullptr);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
}

// This test links the mixer itself, so each function the device and player reach through
// SdlMixer, opened at run time or not, must be the very function of that name.
TEST(SdlMixer, EachFunctionIsTheMixersOwnOfThatName) {
    const engine::SdlMixer& mixer = engine::SdlMixer::Get();
    EXPECT_EQ(mixer.OpenAudio, &Mix_OpenAudio);
    EXPECT_EQ(mixer.CloseAudio, &Mix_CloseAudio);
    EXPECT_EQ(mixer.Init, &Mix_Init);
    EXPECT_EQ(mixer.Quit, &Mix_Quit);
    EXPECT_EQ(mixer.QuerySpec, &Mix_QuerySpec);
    EXPECT_EQ(mixer.LoadWAV_RW, &Mix_LoadWAV_RW);
    EXPECT_EQ(mixer.FreeChunk, &Mix_FreeChunk);
    EXPECT_EQ(mixer.HookMusic, &Mix_HookMusic);
}
