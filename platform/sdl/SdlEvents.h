#pragma once

#include "platform/core/Math.h"

#include <functional>

union SDL_Event;

namespace engine {

class PointerDispatcher;
class Scene;

// The input stage of a windowed frame: SDL's events become key presses, pointer input and
// lifecycle steps of the scene.
// - Escape and Android's back key (SDL's AC_BACK) count as Escape; Home and AC_HOME as
//   Home; Menu and the application key as Menu. The editing keys and letters (for Ctrl+V)
//   come as presses too, held keys repeating; text typed and the input method's
//   composition come as the keyboard's text events. '=', '+', '-' and '0' (main row and
//   keypad) come as Equals, Minus and Digit0, for Ctrl+= / Ctrl+- / Ctrl+0; F11 as F11.
// - The mouse and the first finger feed the one pointer; SDL's mouse events synthesised
//   from touches are ignored so a tap is not seen twice. A wheel turned with Shift held
//   counts as turned sideways (down the page becomes to the right).
// - Going to the background (or minimising the window) pauses, coming back resumes, each
//   once; SDL_QUIT and the system terminating the app request quit.
// - A lost drawing context (SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET, as Android
//   may send on resume) calls the reset handler, which makes the textures anew.
class SdlEvents {
public:
    // Maps a window position in pixels (y down) to the canvas (reference units, y up).
    using WindowToCanvas = std::function<Vec2(Vec2 windowPixels)>;
    using PauseHandler = std::function<void(bool paused)>;

    SdlEvents(Scene& scene, PointerDispatcher& pointer, WindowToCanvas toCanvas, PauseHandler pause)
        : _scene(scene), _pointer(pointer), _toCanvas(std::move(toCanvas)), _pause(std::move(pause)) {}

    // Called when the renderer's textures are lost; their contents must be made again.
    void SetRenderReset(std::function<void()> reset) { _renderReset = std::move(reset); }

    // Handles every pending event; call once per frame as the loop's input stage.
    void Poll();
    void Handle(const SDL_Event& event);

    bool Paused() const { return _paused; }

private:
    void SetPaused(bool paused);
    Vec2 FingerToCanvas(float x, float y) const;

    Scene& _scene;
    PointerDispatcher& _pointer;
    WindowToCanvas _toCanvas;
    PauseHandler _pause;
    std::function<void()> _renderReset;
    bool _paused { false };
    long long _finger { -1 };
};

} // namespace engine
