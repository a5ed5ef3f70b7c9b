/*
 * Drains SDL's event queue and turns the events it knows into calls on the scene, its keyboard or
 * the pointer dispatcher. Poll feeds the events one by one to Handle, a single switch, and then
 * updates the dispatcher. Mouse, wheel and finger positions pass through _toCanvas on the way. Two
 * members carry state from one event to the next: _paused, so that only a change reaches the pause
 * handler, and _finger, the id of the finger being followed or -1.
 */
#include "platform/sdl/SdlEvents.h"

#include "platform/scene/Scene.h"
#include "platform/ui/PointerDispatcher.h"

#include <SDL.h>

namespace engine {

namespace {

// Buttons other than right and middle, the side buttons among them, act as the left one.
PointerButton ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    default:
        return PointerButton::Left;
    }
}

struct KeyName {
    SDL_Keycode sdl;
    KeyCode key;
};

// Android's back, home and menu keys share codes with the desktop's Escape, Home and Menu.
constexpr KeyName Keys[] = {
    { SDLK_ESCAPE, KeyCode::Escape },
    { SDLK_AC_BACK, KeyCode::Escape },
    { SDLK_HOME, KeyCode::Home },
    { SDLK_AC_HOME, KeyCode::Home },
    { SDLK_MENU, KeyCode::Menu },
    { SDLK_APPLICATION, KeyCode::Menu },
    { SDLK_RETURN, KeyCode::Return },
    { SDLK_KP_ENTER, KeyCode::Return },
    { SDLK_BACKSPACE, KeyCode::Backspace },
    { SDLK_DELETE, KeyCode::Delete },
    { SDLK_LEFT, KeyCode::Left },
    { SDLK_RIGHT, KeyCode::Right },
    { SDLK_UP, KeyCode::Up },
    { SDLK_DOWN, KeyCode::Down },
    { SDLK_PAGEUP, KeyCode::PageUp },
    { SDLK_PAGEDOWN, KeyCode::PageDown },
    { SDLK_END, KeyCode::End },
    { SDLK_SPACE, KeyCode::Space },
    // Ctrl++ is Ctrl+= with Shift on most layouts, its own key on some.
    { SDLK_EQUALS, KeyCode::Equals },
    { SDLK_PLUS, KeyCode::Equals },
    { SDLK_KP_PLUS, KeyCode::Equals },
    { SDLK_MINUS, KeyCode::Minus },
    { SDLK_KP_MINUS, KeyCode::Minus },
    { SDLK_0, KeyCode::Digit0 },
    { SDLK_KP_0, KeyCode::Digit0 },
    { SDLK_F11, KeyCode::F11 },
};

// Letters are matched by range ahead of the table: SDL's codes for a to z are their ASCII values,
// so the cast to char keeps them whole. `code` is written only when the result is true.
bool KeyOf(SDL_Keycode key, KeyCode& code) {
    if (key >= SDLK_a && key <= SDLK_z) {
        code = LetterKey(static_cast<char>(key));
        return true;
    }
    for (const KeyName& name : Keys) {
        if (name.sdl == key) {
            code = name.key;
            return true;
        }
    }
    return false;
}

} // namespace

void SdlEvents::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    // Runs once per Poll, after the last queued event and also when there was none.
    _pointer.Update();
}

// Going to the background can arrive as two events, and minimising may add a third; the repeats
// end at the comparison. The state is stored before the handler runs, so Paused() already gives
// the new value inside it.
void SdlEvents::SetPaused(bool paused) {
    if (paused == _paused)
        return;
    _paused = paused;
    if (_pause)
        _pause(paused);
}

// At x 0.25 in a window 800 wide the finger is at pixel 200, which _toCanvas then maps like a
// mouse position.
Vec2 SdlEvents::FingerToCanvas(float x, float y) const {
    // Finger positions are fractions of the window; the window of the keyboard focus is ours.
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetKeyboardFocus())
        SDL_GetWindowSize(window, &width, &height);
    return _toCanvas({ x * static_cast<float>(width), y * static_cast<float>(height) });
}

void SdlEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        _scene.Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        if (_renderReset)
            _renderReset();
        break;
    case SDL_WINDOWEVENT:
        // Shown again, uncovered or resized, the window wants its picture anew.
        _scene.RequestRedraw();
        // Of the window events only these two change the pause state; the redraw above is
        // requested for all of them.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            SetPaused(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            SetPaused(false);
        break;
    case SDL_KEYDOWN: {
        KeyCode code {};
        if (!KeyOf(event.key.keysym.sym, code))
            break;
        // KMOD_CTRL covers the left and right Ctrl keys; Shift or Alt held alone gives None.
        KeyModifier modifier =
            (event.key.keysym.mod & KMOD_CTRL) != 0 ? KeyModifier::Control : KeyModifier::None;
        _scene.Keys().Press(KeyPress { code, modifier, event.key.repeat != 0 });
        break;
    }
    case SDL_TEXTINPUT:
        _scene.Keys().Type(event.text.text);
        break;
    case SDL_TEXTEDITING:
        _scene.Keys().Compose(event.edit.text, event.edit.start);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID)
            _pointer.Press(
                _toCanvas({ static_cast<float>(event.button.x), static_cast<float>(event.button.y) }),
                ButtonOf(event.button.button));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID)
            _pointer.Release(
                _toCanvas({ static_cast<float>(event.button.x), static_cast<float>(event.button.y) }),
                ButtonOf(event.button.button));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            _pointer.Move(
                _toCanvas({ static_cast<float>(event.motion.x), static_cast<float>(event.motion.y) }));
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        // SDL counts a turn away from the reader as positive y; the pointer counts notches
        // toward the reader (down the page) as positive.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
        // One notch toward the reader is y -1 in SDL and becomes 1 here. A flipped wheel reports
        // the same turn as 1, which the factor of -1 brings to 1 as well.
        Vec2 delta { event.wheel.preciseX * flip, -event.wheel.preciseY * flip };
        // Shift turns a plain wheel sideways, as desktop programs do; a wheel that already
        // turns sideways stays as it is.
        if ((SDL_GetModState() & KMOD_SHIFT) != 0 && delta.x == 0)
            delta = { delta.y, 0 };
        _pointer.Wheel(
            _toCanvas({ static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY) }),
            delta);
        break;
    }
    case SDL_FINGERDOWN:
        // A second finger landing while one is followed is ignored, and its moves and release fail
        // the id tests below.
        if (_finger < 0) {
            _finger = event.tfinger.fingerId;
            _pointer.Press(FingerToCanvas(event.tfinger.x, event.tfinger.y), PointerButton::Left);
        }
        break;
    case SDL_FINGERMOTION:
        if (event.tfinger.fingerId == _finger)
            _pointer.Move(FingerToCanvas(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (event.tfinger.fingerId == _finger) {
            // Frees the pointer for the next finger that lands; one already resting on the screen
            // is not taken up.
            _finger = -1;
            _pointer.Release(FingerToCanvas(event.tfinger.x, event.tfinger.y), PointerButton::Left);
        }
        break;
    default:
        break;
    }
}

} // namespace engine
