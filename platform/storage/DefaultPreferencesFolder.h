#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The per-user folder where the platform keeps an app's preferences (SDL's preference
// path: ~/.local/share/<org>/<app> on Linux, the app's internal storage on Android).
// SDL creates the folder. Throws std::runtime_error with SDL's reason when there is none.
std::filesystem::path DefaultPreferencesFolder(const std::string& org, const std::string& app);

} // namespace engine
