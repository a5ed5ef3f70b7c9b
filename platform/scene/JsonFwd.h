#pragma once

// The JSON type's name without the library's definitions, for headers that only pass
// descriptions by reference: the whole library costs every file that includes it.
#include <nlohmann/json_fwd.hpp>

namespace engine {

// JSON with its keys in file order, for descriptions that people read and write.
using Json = nlohmann::ordered_json;

} // namespace engine
