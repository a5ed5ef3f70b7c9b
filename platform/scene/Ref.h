#pragma once

#include "platform/scene/Object.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Thrown when code uses a reference whose object is absent (never set, or destroyed).
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak handle to a node or a component: reads absent once the object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _alive(object ? object->AliveToken() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or nullptr when it is absent.
    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }

    T& Require() const {
        T* object = Get();
        if (!object)
            throw MissingReference("reference to an absent object");
        return *object;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _object { nullptr };
    std::shared_ptr<const bool> _alive;
};

} // namespace engine
