// The app on Android. SDL's activity (DuasActivity) loads libmain.so and calls SDL_main on
// its own thread once the window surface exists; when SDL_main returns, SDL finishes the
// activity.

#include "app/App.h"
#include "app/AppOptions.h"

#include <SDL.h>

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The content is packed as the APK's assets under content/. SDL_RWFromFile, which every
// content read goes through, takes a relative path first under the app's internal storage,
// then among the assets.
constexpr const char* ContentFolder = "content";

} // namespace

// Named SDL_main outright rather than through SDL's `main` macro, so that the symbol the
// activity looks up is the same in a desktop build of this library, where it can be checked.
extern "C" int SDL_main(int argc, char* argv[]) {
    // The back key reaches the app as SDLK_AC_BACK and no longer finishes the activity by
    // itself: the app steps back through its screens and quits from the first one. SDL's Java
    // side reads the hint at each press; it is set before anything of SDL starts.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    int status = 0;
    try {
        // argv[0] is the process's name; the rest are DuasActivity's arguments (none today).
        std::vector<std::string> arguments;
        for (int i = 1; i < argc; ++i)
            arguments.emplace_back(argv[i]);
        AppOptions options = AppOptions::Parse(arguments);
        std::filesystem::path content = options.content.value_or(ContentFolder);
        App app(std::move(options), content);
        status = app.Run();
    } catch (const std::exception& error) {
        // The reader sees why the app stops instead of a window that closes.
        SDL_LogCritical(SDL_LOG_CATEGORY_APPLICATION, "duas: %s", error.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Duas", error.what(), nullptr);
        status = 1;
    }
    SDL_Quit();
    return status;
}
