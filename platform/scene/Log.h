#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Writes one line to the error log (stderr unless a sink is installed).
void LogError(std::string_view line);

// Replaces where error lines go; an empty function restores stderr. Tests capture lines here.
void SetLogSink(std::function<void(std::string_view)> sink);

} // namespace engine
