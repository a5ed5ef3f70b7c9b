#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Writes one line to the error log: to the innermost ScopedLogSink alive, else to stderr.
// The log has one level: every line is an error, the kind a test must expect.
void LogError(std::string_view line);

// Sends the error lines to `sink` while it lives, then back to where they went before, so
// that scopes nest: a test's capture inside the test program's own, the monkey's inside a test.
class ScopedLogSink {
public:
    explicit ScopedLogSink(std::function<void(std::string_view)> sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    std::function<void(std::string_view)> _outer;
};

} // namespace engine
