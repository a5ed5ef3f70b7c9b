#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The app's window and its renderer. The window is portrait, resizable and high-DPI aware
// (drawing happens in pixels, which may be more than the window's points). Headless runs
// (SDL's offscreen or dummy video driver) always get the software renderer, which is the
// one whose pixels can be read back without a GPU.
class SdlVideo {
public:
    enum class RendererKind { Hardware, Software };

    struct Options {
        std::string title { "Duas" };
        int width { 540 };
        int height { 960 };
        // Where the window's drawing area opens, in the screen's points; the system's choice
        // when not given.
        std::optional<Vec2> position;
        bool maximized { false };
        RendererKind renderer { RendererKind::Hardware };
    };

    // Throws std::runtime_error with SDL's message when no window or renderer can be made.
    explicit SdlVideo(const Options& options);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool IsSoftware() const { return _software; }
    // Size of what is drawn, in pixels.
    Vec2 DrawableSize() const;
    // A headless window has no screen to follow; tests and the driver resize it here.
    void SetWindowSize(int width, int height);
    // Full screen on the window's display at the display's own resolution (no mode change),
    // or back to the window it was.
    bool FullScreen() const;
    void SetFullScreen(bool on);

    void Clear(Color background);
    void Present();

    // Whether SDL runs without a display (the offscreen or dummy video driver).
    static bool IsHeadlessDriver();

private:
    SDL_Window* _window { nullptr };
    SDL_Renderer* _renderer { nullptr };
    bool _software { false };
};

} // namespace engine
