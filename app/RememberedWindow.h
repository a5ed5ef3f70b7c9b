#pragma once

#include "desktop/WindowPlacement.h"
#include "platform/scene/Json.h"
#include "platform/sdl/SdlVideo.h"

#include <optional>

struct SDL_Window;

namespace engine {
class PreferencesStore;
}

// The desktop window's size and place between runs, under "Window" (desktop/WindowPlacement.h):
// read before the window is made, so that it opens where the reader left it, on a display that
// is there now; followed while the app runs; written when it quits. A first start, with
// nothing stored, opens as ever: the default size where the system puts it.
class RememberedWindow {
public:
    explicit RememberedWindow(engine::PreferencesStore& store) : _store(store) {}

    // The stored place in the window's options. A broken value leaves them as they are, with
    // one log line naming the key.
    void Restore(engine::SdlVideo::Options& options);
    // Every frame: the size and place to keep are the last the window had while it was
    // neither maximised, full screen nor minimised.
    void Follow(SDL_Window* window);
    void Save(SDL_Window* window);
    // The dump's "window": where the window stands now and what would be kept.
    static engine::Json Dump(SDL_Window* window);

private:
    engine::PreferencesStore& _store;
    std::optional<desktop::ScreenRect> _normal;
};
