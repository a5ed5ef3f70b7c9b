/*
 * Sends error lines to one sink shared by the whole process, or to stderr while none is set.
 */
#include "platform/scene/Log.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
std::function<void(std::string_view)>& Sink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}
} // namespace

void LogError(std::string_view line) {
    if (Sink()) {
        Sink()(line);
        return;
    }
    // A string_view need not end in a null character, which %s relies on.
    std::string text(line);
    std::fprintf(stderr, "%s\n", text.c_str());
}

ScopedLogSink::ScopedLogSink(std::function<void(std::string_view)> sink) : _outer(std::move(Sink())) {
    Sink() = std::move(sink);
}

ScopedLogSink::~ScopedLogSink() { Sink() = std::move(_outer); }

} // namespace engine
