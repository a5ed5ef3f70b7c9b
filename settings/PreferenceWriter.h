#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {
class PreferencesStore;
}

namespace settings {

// Keeps one key's latest value in the preferences off the frame thread. A durable write waits
// on the disk (the file flushed, renamed, its folder flushed: some milliseconds, more than a
// frame has), so a choice the reader makes would cost the frame it is made in. Writes run one
// at a time, in order, on a thread of their own; a value given while one is being written
// replaces any not yet begun, so the last choice is what stays. The store must outlive the
// writer, which finishes what is pending before it goes.
class PreferenceWriter {
public:
    explicit PreferenceWriter(std::string key) : _key(std::move(key)) {}
    ~PreferenceWriter() { Wait(); }
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    void Write(engine::PreferencesStore& store, std::string value);
    // Returns once every value given so far is written (or failed).
    void Wait();
    // Why the last write failed, once; the engine's log is the frame thread's, so the caller
    // logs it.
    std::optional<std::string> TakeFailure();

private:
    void Run();

    std::string _key;
    std::mutex _mutex;
    std::condition_variable _idle;
    engine::PreferencesStore* _store { nullptr };
    std::optional<std::string> _pending;
    std::optional<std::string> _failure;
    bool _busy { false };
    std::thread _worker;
};

} // namespace settings
