#include "platform/sdl/SdlMixer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

#if DUAS_MIXER_AT_RUN_TIME

namespace {

SdlMixer Load() {
    // Never closed: the mixer's audio thread and callbacks may outlive any one owner.
    void* library = SDL_LoadObject(DUAS_MIXER_LIBRARY);
    if (!library)
        throw std::runtime_error(std::string("audio: cannot open " DUAS_MIXER_LIBRARY ": ") + SDL_GetError());
    auto function = [library](auto& pointer, const char* name) {
        void* found = SDL_LoadFunction(library, name);
        if (!found)
            throw std::runtime_error(std::string("audio: " DUAS_MIXER_LIBRARY " has no ") + name);
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(found);
    };
    SdlMixer mixer {};
    function(mixer.OpenAudio, "Mix_OpenAudio");
    function(mixer.CloseAudio, "Mix_CloseAudio");
    function(mixer.Init, "Mix_Init");
    function(mixer.Quit, "Mix_Quit");
    function(mixer.LoadMUS, "Mix_LoadMUS");
    function(mixer.FreeMusic, "Mix_FreeMusic");
    function(mixer.HookMusicFinished, "Mix_HookMusicFinished");
    function(mixer.FadeInMusicPos, "Mix_FadeInMusicPos");
    function(mixer.PauseMusic, "Mix_PauseMusic");
    function(mixer.ResumeMusic, "Mix_ResumeMusic");
    function(mixer.HaltMusic, "Mix_HaltMusic");
    function(mixer.GetMusicPosition, "Mix_GetMusicPosition");
    function(mixer.SetMusicPosition, "Mix_SetMusicPosition");
    return mixer;
}

} // namespace

const SdlMixer& SdlMixer::Get() {
    static const SdlMixer mixer = Load();
    return mixer;
}

#else

const SdlMixer& SdlMixer::Get() {
    static const SdlMixer mixer { &Mix_OpenAudio,
                                  &Mix_CloseAudio,
                                  &Mix_Init,
                                  &Mix_Quit,
                                  &Mix_LoadMUS,
                                  &Mix_FreeMusic,
                                  &Mix_HookMusicFinished,
                                  &Mix_FadeInMusicPos,
                                  &Mix_PauseMusic,
                                  &Mix_ResumeMusic,
                                  &Mix_HaltMusic,
                                  &Mix_GetMusicPosition,
                                  &Mix_SetMusicPosition };
    return mixer;
}

#endif

} // namespace engine
