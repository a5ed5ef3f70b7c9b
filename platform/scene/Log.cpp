/*
 * Sends error lines to one process-wide sink, or to stderr while that sink is empty.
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
    // A string_view need not end in a zero byte, which %s requires.
    std::string text(line);
    std::fprintf(stderr, "%s\n", text.c_str());
}

void SetLogSink(std::function<void(std::string_view)> sink) { Sink() = std::move(sink); }

} // namespace engine
