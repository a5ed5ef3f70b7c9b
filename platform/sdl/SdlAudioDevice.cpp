#include "platform/sdl/SdlAudioDevice.h"

#include "platform/sdl/SdlMixer.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

constexpr int Frequency { 44100 };
constexpr int Channels { 2 };
// About 23 ms at 44.1 kHz: the granularity of the music position and of the end-of-clip
// notification, and small enough for a seek to be heard at once.
constexpr int ChunkFrames { 1024 };

// Returns the error, or an empty string when the subsystem and the mixer are open.
std::string TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return SDL_GetError();
    if (SdlMixer::Get().OpenAudio(Frequency, MIX_DEFAULT_FORMAT, Channels, ChunkFrames) != 0) {
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error.empty() ? "cannot open the audio device" : error;
    }
    return {};
}

} // namespace

SdlAudioDevice::SdlAudioDevice() {
    std::string error = TryOpen();
    if (!error.empty()) {
        std::fprintf(stderr, "audio: %s; playing to SDL's dummy audio driver\n", error.c_str());
        // Override, so that it wins over an SDL_AUDIODRIVER environment variable naming the
        // driver that just failed; the subsystem reads it when it initialises again.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        error = TryOpen();
        if (!error.empty())
            throw std::runtime_error("audio: even SDL's dummy audio driver failed: " + error);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    _driverName = driver ? driver : "";
    // Only the music API is used; the ogg decoder is loaded here rather than at the first clip.
    SdlMixer::Get().Init(MIX_INIT_OGG);
}

SdlAudioDevice::~SdlAudioDevice() {
    SdlMixer::Get().CloseAudio();
    SdlMixer::Get().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine
