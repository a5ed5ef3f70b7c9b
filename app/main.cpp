// The app: finds and checks its content, builds the scene from scene.json and runs it, in a
// window or headless from a script.

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/ContentFolder.h"
#include "generated/Version.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// A reader who started the app from a menu sees no terminal: a failed start says why in a
// box as well. Without a display SDL refuses the box, and stderr has said it already.
void ShowFailure(const std::string& what) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Duas", what.c_str(), nullptr);
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    bool windowed = false;
    try {
        AppOptions options = AppOptions::Parse({ argv + 1, argv + argc });
        if (options.help) {
            std::cout << AppOptions::Help();
            return 0;
        }
        if (options.version) {
            std::cout << "duas " << AppVersion << '\n';
            return 0;
        }
        windowed = !options.headless;
        std::filesystem::path content =
            FindContent(ContentPlaces(options.content, ExecutablePath(argv[0]), DUAS_INSTALLED_CONTENT));
        App app(std::move(options), content);
        status = app.Run();
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__ANDROID__)
        // Every preference is on disk by now (each write is flushed and renamed into place),
        // so taking the scene down would only free memory that the system takes back at
        // once. Debug and sanitizer builds, and Android's activity, still go the whole way.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(status);
#endif
    } catch (const UsageError& error) {
        std::cerr << "duas: " << error.what() << ". " << AppOptions::Hint() << '\n';
        status = 2;
    } catch (const std::exception& error) {
        std::cerr << "duas: " << error.what() << '\n';
        if (windowed)
            ShowFailure(error.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
