/*
 * Finds the folder the app reads its content from. ContentPlaces turns the program's path into an
 * ordered list of candidates without touching the disk; FindContent then takes the first that
 * holds scene.json and has CheckContentWhole compare it with its manifest.
 */
#include "app/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

std::vector<fs::path> ContentPlaces(const std::optional<fs::path>& asked, const fs::path& executable,
                                    const fs::path& installed) {
    if (asked)
        return { *asked };
    // With /usr/bin/duas the prefix is /usr, so the places are /usr/content, /usr/share/duas and
    // then the installed one. The comparison below is of normalized text only; symbolic links are
    // not resolved.
    fs::path prefix = executable.parent_path().parent_path();
    std::vector<fs::path> places;
    for (const fs::path& place : { prefix / "content", prefix / "share" / "duas", installed }) {
        fs::path normal = place.lexically_normal();
        // An install at the compiled-in prefix finds itself twice; it is tried once.
        if (std::find(places.begin(), places.end(), normal) == places.end())
            places.push_back(normal);
    }
    return places;
}

fs::path FindContent(const std::vector<fs::path>& places) {
    for (const fs::path& place : places) {
        std::error_code error;
        if (fs::is_regular_file(place / "scene.json", error)) {
            // A folder with a scene but a missing file ends the search with an exception; later
            // places are not tried in its stead.
            CheckContentWhole(place);
            return place;
        }
    }
    std::string tried;
    for (const fs::path& place : places)
        tried += (tried.empty() ? "" : ", ") + place.string();
    throw ContentError("no content found (a folder holding scene.json); tried: " + tried);
}

void CheckContentWhole(const fs::path& folder) {
    std::ifstream manifest(folder / "manifest.txt");
    if (!manifest)
        return;
    for (std::string file; std::getline(manifest, file);) {
        // With an error code, a failed lookup counts as a missing file instead of throwing a
        // filesystem error.
        std::error_code error;
        if (!file.empty() && !fs::exists(folder / file, error))
            throw ContentError((folder / file).string() +
                               ": missing from the installed content (reinstall the app)");
    }
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code error;
    fs::path executable = fs::canonical("/proc/self/exe", error);
    if (error)
        executable = fs::absolute(argv0);
    return executable;
}
