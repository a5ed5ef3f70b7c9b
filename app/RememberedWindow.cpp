/*
 * Carries the window's place from one run to the next through one preferences key. Restore turns
 * the stored text into window options and must run before the window is made; Follow then samples
 * the window each frame and hands a settled place to the background writer; Save writes the last
 * one and waits for it. All three share the last normal rectangle, which maximising, full screen
 * and minimising leave untouched.
 */
#include "app/RememberedWindow.h"

#include "platform/scene/Json.h"
#include "platform/scene/Log.h"
#include "platform/storage/PreferencesStore.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace {

// The usable areas of the displays there are, the primary one first.
std::vector<desktop::ScreenRect> Displays() {
    std::vector<desktop::ScreenRect> displays;
    // The video subsystem is started just for this query. SDL counts starts, so the matching quit
    // below undoes this one alone.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return displays;
    // On an error SDL returns a negative count, and the loop then adds nothing.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect area {};
        if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0)
            displays.push_back({ area.x, area.y, area.w, area.h });
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return displays;
}

void LogKey(const std::string& what) {
    engine::LogError(std::string("preferences key \"") + desktop::WindowKey + "\": " + what);
}

} // namespace

void RememberedWindow::Restore(engine::SdlVideo::Options& options) {
    std::string text;
    try {
        if (!_store.HasKey(desktop::WindowKey))
            return;
        text = _store.ReadString(desktop::WindowKey);
    } catch (const std::exception& e) {
        LogKey(std::string(e.what()) + "; the window opens at its default size");
        return;
    }
    desktop::StoredWindow stored = desktop::ParseWindowPlace(text);
    if (!stored.place) {
        LogKey(stored.problem + "; the window opens at its default size");
        return;
    }
    std::vector<desktop::ScreenRect> displays = Displays();
    desktop::Opening opening = desktop::PlaceOnScreen(*stored.place, displays);
    options.width = opening.rect.width;
    options.height = opening.rect.height;
    options.position =
        engine::Vec2 { static_cast<float>(opening.rect.x), static_cast<float>(opening.rect.y) };
    options.maximized = opening.maximized;
    // The rectangle as stored is kept, not the one fitted to the displays, so a window that opens
    // maximised and is never restored still saves its former normal size.
    _normal = stored.place->rect;
    _debounce = desktop::WindowPlaceDebounce(stored.place);
}

std::optional<desktop::WindowPlace> RememberedWindow::Current(SDL_Window* window) {
    Uint32 flags = SDL_GetWindowFlags(window);
    if ((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0)
        return std::nullopt;
    // A window at 100, 50 of 800 x 600 that is then maximised still yields that rectangle, now
    // with the maximised flag set; full screen yields it with the flag as SDL reports it.
    if ((flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) == 0) {
        desktop::ScreenRect rect;
        SDL_GetWindowPosition(window, &rect.x, &rect.y);
        SDL_GetWindowSize(window, &rect.width, &rect.height);
        _normal = rect;
    }
    if (!_normal)
        return std::nullopt;
    return desktop::WindowPlace { *_normal, (flags & SDL_WINDOW_MAXIMIZED) != 0 };
}

std::optional<double> RememberedWindow::Follow(SDL_Window* window, double now) {
    // Writes end off this thread, so a failure shows up on a later frame.
    LogFailedWrite();
    std::optional<desktop::WindowPlace> place = Current(window);
    if (!place)
        return std::nullopt;
    if (std::optional<desktop::WindowPlace> settled = _debounce.Follow(*place, now))
        _writer.Write(_store, desktop::WindowPlaceToJson(*settled));
    return _debounce.DueIn(now);
}

engine::Json RememberedWindow::Dump(SDL_Window* window) {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    Uint32 flags = SDL_GetWindowFlags(window);
    return { { "x", x },
             { "y", y },
             { "width", width },
             { "height", height },
             { "maximized", (flags & SDL_WINDOW_MAXIMIZED) != 0 },
             { "fullScreen", (flags & SDL_WINDOW_FULLSCREEN) != 0 } };
}

void RememberedWindow::Save(SDL_Window* window) {
    // A window minimised at quit keeps the place it had before.
    Current(window);
    if (!_normal)
        return;
    // Built from the kept rectangle, since Current gives nothing for a minimised window, and
    // written without the debounce, so a place still waiting is not lost.
    desktop::WindowPlace place { *_normal, (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0 };
    _writer.Write(_store, desktop::WindowPlaceToJson(place));
    // The failure of this write can be known only once it has ended, so the wait comes before the
    // log.
    _writer.Wait();
    LogFailedWrite();
}

void RememberedWindow::LogFailedWrite() {
    if (std::optional<std::string> failure = _writer.TakeFailure())
        LogKey("not written: " + *failure);
}
