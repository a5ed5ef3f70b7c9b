// Floor F3: F2, the title picture as a texture, and the sound device opened as the app opens
// it (SDL2_mixer looked up at run time, the dummy driver when no device opens, Ogg loaded).
//   duas_floor_f3 [--headless] [--no-mixer] [--content DIR]

#include "FloorText.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

namespace {

// SDL_mixer.h gives only types and constants here; the functions are reached through these
// pointers, which stay null until OpenMixer fills them.
struct Mixer {
    void* library { nullptr };
    int (*openAudio)(int, Uint16, int, int) { nullptr };
    void (*closeAudio)() { nullptr };
    int (*init)(int) { nullptr };
    void (*quit)() { nullptr };
};

// Function is deduced from the field passed in, so the cast takes that field's signature, which
// must match the library's. A missing symbol ends the program.
template <class Function> void Look(void* library, Function& pointer, const char* name) {
    pointer = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!pointer)
        floorbench::Fail(name);
}

// On success the audio subsystem stays initialised for CloseMixer to quit. On failure it is shut
// down again, because SDL picks its driver at initialisation and a second try must pick afresh.
bool TryOpen(const Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (mixer.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

Mixer OpenMixer() {
    Mixer mixer;
    mixer.library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!mixer.library)
        floorbench::Fail("SDL2_mixer");
    Look(mixer.library, mixer.openAudio, "Mix_OpenAudio");
    Look(mixer.library, mixer.closeAudio, "Mix_CloseAudio");
    Look(mixer.library, mixer.init, "Mix_Init");
    Look(mixer.library, mixer.quit, "Mix_Quit");
    if (!TryOpen(mixer)) {
        // Set before the second try, which reads it; the override priority wins even over a driver
        // named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!TryOpen(mixer))
            floorbench::Fail("audio");
    }
    mixer.init(MIX_INIT_OGG);
    return mixer;
}

// Needs a mixer from OpenMixer, since the pointers are otherwise null. The device closes before
// the subsystem beneath it.
void CloseMixer(const Mixer& mixer) {
    mixer.closeAudio();
    mixer.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

int main(int argc, char** argv) {
    floorbench::Options options = floorbench::ParseOptions(argc, argv);
    floorbench::Video video = floorbench::OpenVideo(options);
    Mixer mixer;
    if (options.mixer)
        mixer = OpenMixer();
    floorbench::Text text =
        floorbench::OpenFont(options, static_cast<int>(floorbench::LineSize * video.scale));
    std::string title = options.content + "/title.png";
    SDL_Texture* picture = IMG_LoadTexture(video.renderer, title.c_str());
    if (!picture)
        floorbench::Fail(title.c_str());
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);

    floorbench::BeginFrame(video);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
    // Reference units become pixels, fractions dropped: in the 540-wide window the scale is 0.5,
    // so 95 gives 47 and 300 gives 150; headless they stay as they are.
    SDL_Rect where { static_cast<int>(95 * video.scale), static_cast<int>(300 * video.scale),
                     static_cast<int>(static_cast<float>(width) * video.scale),
                     static_cast<int>(static_cast<float>(height) * video.scale) };
    SDL_RenderCopy(video.renderer, picture, nullptr, &where);
    floorbench::DrawLine(video, text, floorbench::Line, static_cast<int>(96 * video.scale),
                         static_cast<int>(900 * video.scale));
    SDL_RenderPresent(video.renderer);

    // Goes before CloseVideo, which destroys the renderer that owns the texture.
    SDL_DestroyTexture(picture);
    floorbench::CloseFont(text);
    if (options.mixer)
        CloseMixer(mixer);
    floorbench::CloseVideo(video);
    return 0;
}
