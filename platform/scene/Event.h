#pragma once

#include "platform/scene/Guard.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A control's event (a click, a value change). Every handler runs inside its own guard:
// one that throws is logged and the others still run. Handlers are never detached.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    explicit Event(std::string name = "event") : _name(std::move(name)) {}

    void AddListener(Handler handler) { _handlers.push_back(std::move(handler)); }
    // A handler that comes from a control binding of the scene description; the
    // description ("/Canvas/Lang:Translator.SwitchLanguage(1)") shows in dumps.
    void AddBinding(std::string description, Handler handler) {
        _bindings.push_back(std::move(description));
        AddListener(std::move(handler));
    }
    std::size_t ListenerCount() const { return _handlers.size(); }
    const std::vector<std::string>& Bindings() const { return _bindings; }

    void Invoke(Args... args) const {
        // A handler may add handlers; those added now run from the next invocation on.
        std::size_t count = _handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            Handler handler = _handlers[i];
            Guarded([&] { handler(args...); },
                    [&] { return "handler " + std::to_string(i) + " of " + _name; });
        }
    }

private:
    std::string _name;
    std::vector<Handler> _handlers;
    std::vector<std::string> _bindings;
};

} // namespace engine
