/*
 * Fills the table of SDL_mixer functions that the audio code calls through. One build opens the
 * library by name and looks each function up; the other takes the addresses of the linked
 * functions. Either way the table is built once, at the first call, and that same table is handed
 * out afterwards.
 */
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
    // The generic parameter lets one helper fill pointers of different signatures; a missing name
    // throws, so a half-filled table is not returned.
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
    function(mixer.QuerySpec, "Mix_QuerySpec");
    function(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
    function(mixer.FreeChunk, "Mix_FreeChunk");
    function(mixer.HookMusic, "Mix_HookMusic");
    return mixer;
}

} // namespace

const SdlMixer& SdlMixer::Get() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const SdlMixer mixer = Load();
    return mixer;
}

#else

const SdlMixer& SdlMixer::Get() {
    static const SdlMixer mixer { &Mix_OpenAudio, &Mix_CloseAudio, &Mix_Init,      &Mix_Quit,
                                  &Mix_QuerySpec, &Mix_LoadWAV_RW, &Mix_FreeChunk, &Mix_HookMusic };
    return mixer;
}

#endif

} // namespace engine
