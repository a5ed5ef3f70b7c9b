#pragma once

#include "platform/scene/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

// The boundary of one step, event handler or control binding: an exception thrown inside
// ends that operation only; it is logged as one line and the caller goes on. `describe`
// is called only on failure, so the happy path builds no strings.
template <class Body, class Describe> bool Guarded(Body&& body, Describe&& describe) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        LogError(std::string(describe()) + ": " + error.what());
    } catch (...) {
        LogError(std::string(describe()) + ": unknown error");
    }
    return false;
}

} // namespace engine
