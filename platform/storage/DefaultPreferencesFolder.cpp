#include "platform/storage/DefaultPreferencesFolder.h"

#include <SDL.h>
#include <memory>
#include <stdexcept>

namespace engine {

std::filesystem::path DefaultPreferencesFolder(const std::string& org, const std::string& app) {
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(org.c_str(), app.c_str()), &SDL_free);
    if (!path)
        throw std::runtime_error("no preferences folder for \"" + org + "/" + app + "\": " + SDL_GetError());
    std::string folder = path.get();
    // SDL ends the path with a separator; without it the path compares and prints plainly.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace engine
