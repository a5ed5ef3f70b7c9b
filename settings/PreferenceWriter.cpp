/*
 * Hands values from Write to a worker thread through one pending slot guarded by _mutex. Run
 * empties the slot until nothing is left, and then Wait can join the thread.
 */
#include "settings/PreferenceWriter.h"

#include "platform/storage/PreferencesStore.h"

#include <exception>
#include <utility>

namespace settings {

void PreferenceWriter::Write(engine::PreferencesStore& store, std::string value) {
    std::unique_lock lock(_mutex);
    _store = &store;
    _pending = std::move(value);
    if (_busy)
        return;
    // The last worker has finished its loop: joining it costs nothing.
    if (_worker.joinable())
        _worker.join();
    _busy = true;
    _worker = std::thread([this] { Run(); });
}

void PreferenceWriter::Run() {
    std::unique_lock lock(_mutex);
    while (_pending) {
        std::string value = std::move(*_pending);
        _pending.reset();
        engine::PreferencesStore* store = _store;
        // Unlocked during the disk write, so that Write can return at once and replace the pending
        // value.
        lock.unlock();
        std::optional<std::string> failure;
        try {
            store->WriteString(_key, value);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        if (failure)
            _failure = std::move(failure);
    }
    // Cleared under the same lock that found the slot empty, so Write either feeds this loop or
    // starts a new worker.
    _busy = false;
    _idle.notify_all();
}

void PreferenceWriter::Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_busy; });
    if (_worker.joinable())
        _worker.join();
}

std::optional<std::string> PreferenceWriter::TakeFailure() {
    std::lock_guard lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

} // namespace settings
