// The app: checks its content, builds the scene from content/scene.json and runs it, in a
// window or headless from a script.

#include "app/App.h"
#include "app/AppOptions.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

namespace {

std::filesystem::path DefaultContentFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    if (error)
        executable = std::filesystem::absolute(argv0);
    // The build lays out content/ at the root of the build tree, the app one folder below.
    return executable.parent_path().parent_path() / "content";
}

} // namespace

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
