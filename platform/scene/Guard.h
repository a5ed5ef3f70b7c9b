#pragma once

#include "platform/scene/Log.h"
#include "platform/scene/SceneError.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

// The boundary of one step, event handler or control binding: an exception thrown inside
// ends that operation only; it is logged as one line and the caller goes on. `describe`
// is called only on failure, so the happy path builds no strings.
// Broken content (SceneError: a template copied by a step that names a missing template,
// a field out of range) is the exception: no later step can mend it, so it goes on up and
// ends the load or the run with its one line, as a broken description does.
template <class Body, class Describe> bool Guarded(Body&& body, Describe&& describe) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const SceneError&) {
        throw;
    } catch (const std::exception& error) {
        LogError(std::string(describe()) + ": " + error.what());
    } catch (...) {
        LogError(std::string(describe()) + ": unknown error");
    }
    return false;
}

} // namespace engine
