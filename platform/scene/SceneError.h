#pragma once

#include <stdexcept>

namespace engine {

// Broken content: a scene description, a template or an asset that cannot be used.
// The message names the file, the node path and the field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
