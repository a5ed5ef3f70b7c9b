/*
 * Turns a field's request for typing into SDL calls: the candidate rectangle is placed first, then
 * text events are switched on until stopped. Without a mapping function, typing starts with SDL's
 * rectangle left as it was.
 */
#include "platform/sdl/SdlTextInput.h"

#include <SDL.h>

namespace engine {

SdlTextInput::SdlTextInput(CanvasToWindow toWindow) : _toWindow(std::move(toWindow)) { SDL_StopTextInput(); }

void SdlTextInput::Start(const Rect& field) {
    if (_toWindow) {
        Rect window = _toWindow(field);
        SDL_Rect where { static_cast<int>(window.x), static_cast<int>(window.y),
                         static_cast<int>(window.width), static_cast<int>(window.height) };
        SDL_SetTextInputRect(&where);
    }
    SDL_StartTextInput();
}

void SdlTextInput::Stop() { SDL_StopTextInput(); }

bool SdlTextInput::Active() const { return SDL_IsTextInputActive() == SDL_TRUE; }

std::string SdlTextInput::ClipboardText() {
    // SDL allocates this text, so it is copied before SDL_free.
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

} // namespace engine
