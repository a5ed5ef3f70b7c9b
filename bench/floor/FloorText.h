#pragma once

// F2's and F3's line of text, as the app's labels are made: the font read into memory once
// and opened from there, shaped as Cyrillic left to right without hinting, one line
// rasterised and copied onto the screen.

#include "FloorVideo.h"

#include <SDL_ttf.h>

#include <vector>

namespace floorbench {

struct Text {
    std::vector<char> data;
    TTF_Font* font { nullptr };
};

inline Text OpenFont(const Options& options, int size) {
    if (TTF_Init() != 0)
        Fail("SDL_ttf");
    Text text;
    std::string file = options.content + "/fonts/NotoSans-Regular.ttf";
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    Sint64 length = in ? SDL_RWsize(in) : -1;
    if (length <= 0)
        Fail(file.c_str());
    text.data.resize(static_cast<std::size_t>(length));
    if (SDL_RWread(in, text.data.data(), 1, text.data.size()) != text.data.size())
        Fail(file.c_str());
    SDL_RWclose(in);
    text.font =
        TTF_OpenFontRW(SDL_RWFromConstMem(text.data.data(), static_cast<int>(text.data.size())), 1, size);
    if (!text.font || TTF_SetFontScriptName(text.font, "Cyrl") != 0 ||
        TTF_SetFontDirection(text.font, TTF_DIRECTION_LTR) != 0)
        Fail("font");
    TTF_SetFontHinting(text.font, TTF_HINTING_NONE);
    return text;
}

inline void DrawLine(const Video& video, Text& text, const char* line, int x, int y) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(text.font, line, SDL_Color { 255, 255, 255, 255 });
    if (!surface)
        Fail("text");
    SDL_Texture* texture = SDL_CreateTextureFromSurface(video.renderer, surface);
    SDL_Rect where { x, y, surface->w, surface->h };
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 59, 42, 26);
    SDL_RenderCopy(video.renderer, texture, nullptr, &where);
    SDL_DestroyTexture(texture);
}

inline void CloseFont(Text& text) {
    TTF_CloseFont(text.font);
    TTF_Quit();
}

// The start screen's language names, in the size of its controls' labels.
constexpr const char* Line = "Г1алг1ай · Нохчийн · Русский";
constexpr int LineSize = 52;

} // namespace floorbench
