// The app: checks its content, builds the scene from content/scene.json and runs it, in a
// window or headless from a script.

#include "app/App.h"
#include "app/AppOptions.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    int status = 0;
    try {
        AppOptions options = AppOptions::Parse({ argv + 1, argv + argc });
        std::filesystem::path content = options.content.value_or(DefaultContentFolder(argv[0]));
        App app(std::move(options), content);
        status = app.Run();
    } catch (const UsageError& error) {
        std::cerr << "duas: " << error.what() << '\n' << AppOptions::Usage() << '\n';
        status = 2;
    } catch (const std::exception& error) {
        std::cerr << "duas: " << error.what() << '\n';
        status = 1;
    }
    SDL_Quit();
    return status;
}
