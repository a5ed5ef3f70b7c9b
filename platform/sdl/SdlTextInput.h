#pragma once

#include "platform/scene/Input.h"

#include <functional>

namespace engine {

// Text input through SDL: SDL_StartTextInput and SDL_StopTextInput (Android shows and hides
// its keyboard), the input method's candidate rectangle, and SDL's clipboard. SDL starts
// text input by itself on the desktop; this stops it until a field asks, so that no text
// events come while nothing is focused.
class SdlTextInput final : public TextInputHost {
public:
    // Maps a canvas rectangle (y up) to window pixels (y down).
    using CanvasToWindow = std::function<Rect(const Rect& canvas)>;

    explicit SdlTextInput(CanvasToWindow toWindow);
    void Start(const Rect& field) override;
    void Stop() override;
    bool Active() const override;
    std::string ClipboardText() override;

private:
    CanvasToWindow _toWindow;
};

} // namespace engine
