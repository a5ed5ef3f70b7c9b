#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// JSON with its keys in file order, for descriptions that people read and write.
using Json = nlohmann::ordered_json;

} // namespace engine
