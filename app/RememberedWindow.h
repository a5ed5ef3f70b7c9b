#pragma once

#include "desktop/WindowPlaceDebounce.h"
#include "desktop/WindowPlacement.h"
#include "platform/scene/JsonFwd.h"
#include "platform/sdl/SdlVideo.h"
#include "settings/PreferenceWriter.h"

#include <optional>

struct SDL_Window;

namespace engine {
class PreferencesStore;
}

// The desktop window's size and place between runs, under "Window" (desktop/WindowPlacement.h):
// read before the window is made, so that it opens where the reader left it, on a display that
// is there now; followed while the app runs and written once the reader lets it stand
// (WindowPlaceDebounce), off the frame thread, so that a killed app keeps it too; written again
// when it quits. A first start, with nothing stored, opens as ever: the default size where the
// system puts it.
class RememberedWindow {
public:
    explicit RememberedWindow(engine::PreferencesStore& store) : _store(store) {}

    // The stored place in the window's options. A broken value leaves them as they are, with
    // one log line naming the key.
    void Restore(engine::SdlVideo::Options& options);
    // Every frame, `now` on the loop's clock: the size and place to keep are the last the window
    // had while it was neither maximised, full screen nor minimised. Returns the seconds within
    // which the loop must run a frame again for a place that waits to be written.
    std::optional<double> Follow(SDL_Window* window, double now);
    // At quit: the place is on disk when it returns.
    void Save(SDL_Window* window);
    // The dump's "window": where the window stands now and what would be kept.
    static engine::Json Dump(SDL_Window* window);

private:
    // The place to keep as the window stands; nothing while it is minimised or hidden, or
    // before it was ever in its normal state.
    std::optional<desktop::WindowPlace> Current(SDL_Window* window);
    void LogFailedWrite();

    engine::PreferencesStore& _store;
    std::optional<desktop::ScreenRect> _normal;
    desktop::WindowPlaceDebounce _debounce;
    settings::PreferenceWriter _writer { desktop::WindowKey };
};
