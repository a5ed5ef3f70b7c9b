#pragma once

// What every floor program shares: the app's own video set-up in each mode (the window and
// renderer as platform/sdl/SdlVideo makes them, the offscreen driver and 1080 x 1920 when
// headless), its first frame's frame of calls (events polled, cleared, presented) and its
// teardown. A floor program is the least that draws the same kind of first frame, so that
// whatever the app costs beyond it is the app's own.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace floorbench {

struct Options {
    bool headless { false };
    bool mixer { true };
    std::string content;
};

inline Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--no-mixer") == 0) {
            options.mixer = false;
        } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            options.content = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--headless] [--no-mixer] [--content DIR]\n", argv[0]);
            std::exit(2);
        }
    }
    if (options.content.empty())
        options.content = DUAS_FLOOR_CONTENT;
    return options;
}

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    std::exit(1);
}

struct Video {
    SDL_Window* window { nullptr };
    SDL_Renderer* renderer { nullptr };
    // Pixels per unit of the app's 1080-wide reference screen.
    float scale { 1 };
};

inline Video OpenVideo(const Options& options) {
    if (options.headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("SDL video");
    Video video;
    int width = options.headless ? 1080 : 540;
    int height = options.headless ? 1920 : 960;
    video.scale = static_cast<float>(width) / 1080.0F;
    video.window = SDL_CreateWindow("Duas", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!video.window)
        Fail("SDL window");
    if (!options.headless)
        video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_ACCELERATED);
    if (!video.renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!video.renderer)
        Fail("SDL renderer");
    SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_BLEND);
    return video;
}

// The app's frame before drawing: the events polled, the screen cleared to its paper.
inline void BeginFrame(const Video& video) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(video.renderer, 245, 237, 219, 255);
    SDL_RenderSetClipRect(video.renderer, nullptr);
    SDL_RenderClear(video.renderer);
}

inline void CloseVideo(Video& video) {
    SDL_DestroyRenderer(video.renderer);
    SDL_DestroyWindow(video.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

} // namespace floorbench
