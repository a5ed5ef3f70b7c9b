#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

// No usable content: none of the places held a scene, or the chosen folder lacks a file that
// an installed content folder must hold. The message names the places or the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the app looks for its content, in this order: the folder --content names (alone:
// a folder asked for by name is never swapped for another); content/ beside the executable's
// folder, as the build tree lays it out; ../share/duas from the executable, for an install
// moved elsewhere; and the install prefix compiled in.
std::vector<std::filesystem::path> ContentPlaces(const std::optional<std::filesystem::path>& asked,
                                                 const std::filesystem::path& executable,
                                                 const std::filesystem::path& installed);

// The first place that holds a scene (scene.json), checked whole against its manifest when
// it has one. Throws ContentError listing every place tried when none does.
std::filesystem::path FindContent(const std::vector<std::filesystem::path>& places);

// An installed content folder carries manifest.txt, the files the install put there, one
// relative path a line; throws ContentError naming the first one that is missing. A folder
// without a manifest (the build tree's, one made by hand for a tool) is taken as it is.
void CheckContentWhole(const std::filesystem::path& folder);

// The running program's path (from /proc/self/exe, else argv0 made absolute).
std::filesystem::path ExecutablePath(const char* argv0);
