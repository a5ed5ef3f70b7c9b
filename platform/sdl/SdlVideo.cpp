/*
 * Owns the SDL video subsystem, one window and its renderer, acquired in that order by the
 * constructor and released in reverse by the destructor. The constructor either leaves all three
 * usable or throws, and it settles whether drawing is accelerated or in software. The other
 * methods are thin calls on that window and renderer.
 */
#include "platform/sdl/SdlVideo.h"

#include "platform/scene/Log.h"
#include "platform/sdl/SdlColor.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

} // namespace

bool SdlVideo::IsHeadlessDriver() {
    // SDL reports no current driver until video is initialised, so an earlier call falls back to
    // the environment variable that requests one.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

SdlVideo::SdlVideo(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("SDL video");
    constexpr int systemsChoice = static_cast<int>(SDL_WINDOWPOS_UNDEFINED);
    int x = options.position ? static_cast<int>(options.position->x) : systemsChoice;
    int y = options.position ? static_cast<int>(options.position->y) : systemsChoice;
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.maximized ? SDL_WINDOW_MAXIMIZED : 0);
    _window = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
    // A constructor that throws never reaches its destructor, so each failure path from here on
    // releases by hand what was already acquired.
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("SDL window");
    }
    // A headless driver overrides the requested renderer kind, so no accelerated renderer is
    // attempted there.
    bool software = options.renderer == RendererKind::Software || IsHeadlessDriver();
    if (!software)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    // Machines without a GPU driver still draw, in software.
    if (!_renderer) {
        // Otherwise SDL backs the software renderer's window with a GL texture, which loads
        // the GPU driver stack even headless.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        // Also reached when the accelerated attempt failed, so the flag records what was really
        // made, not what was asked for.
        software = true;
    }
    if (!_renderer) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("SDL renderer");
    }
    _software = software;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlVideo::~SdlVideo() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measured in pixels, not window units: on a high-DPI display at scale 2, an 800 by 600 window
// gives 1600 by 1200.
Vec2 SdlVideo::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return { static_cast<float>(width), static_cast<float>(height) };
}

void SdlVideo::SetWindowSize(int width, int height) { SDL_SetWindowSize(_window, width, height); }

// SDL's desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test also
// recognises the mode SetFullScreen chooses.
bool SdlVideo::FullScreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

// Uses the desktop's own resolution instead of switching the display mode. A refusal is only
// logged, so callers needing the outcome should ask FullScreen.
void SdlVideo::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        LogError(std::string("duas: full screen: ") + SDL_GetError());
}

void SdlVideo::Clear(Color background) {
    SDL_Color c = ToSdlColor(background);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
}

void SdlVideo::Present() { SDL_RenderPresent(_renderer); }

} // namespace engine
