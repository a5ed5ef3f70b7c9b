#pragma once

#include <SDL_mixer.h>

namespace engine {

// The SDL2_mixer functions the audio device and the player call. On the desktop the mixer
// is opened when the first audio device is made: a run that never makes one (headless, the
// tests of the scene) never maps it, nor the dozen codec and synthesiser libraries it
// needs, which are a good part of what the dynamic loader does at start. Where it is linked
// (DUAS_MIXER_AT_RUN_TIME off, as on Android) these are the linked functions.
struct SdlMixer {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_HookMusic) HookMusic;

    // Opens the library at the first call; throws std::runtime_error when it cannot be
    // opened or lacks one of the functions.
    static const SdlMixer& Get();
};

} // namespace engine
