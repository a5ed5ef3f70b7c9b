#pragma once

#include <memory>

namespace engine {

// Base of everything a weak reference can point at. Destroying an object flips its
// liveness token; references keep the token, so they read absent afterwards even
// once the object's memory is gone.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // An object freed without being destroyed first (its scene went away) reads absent too.
    virtual ~Object() { *_alive = false; }

    bool Alive() const { return *_alive; }
    std::shared_ptr<const bool> AliveToken() const { return _alive; }

protected:
    void MarkDestroyed() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
};

} // namespace engine
