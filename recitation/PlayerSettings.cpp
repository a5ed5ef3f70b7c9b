/*
 * Steps the two settings through their cycles, formats them for the labels and carries them to and
 * from the preferences store as text. Reading matches the stored text against the text of each
 * cycle value, so a value read back is exactly one that NextIn can find. Store exceptions derived
 * from std::exception end as log lines, and playback goes on.
 */
#include "recitation/PlayerSettings.h"

#include "platform/scene/Log.h"
#include "platform/storage/PreferencesStore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fmt/format.h>

namespace PlayerSettings {

namespace {

// The last value and one not in the cycle both lead to the first: 1.5 gives 0.5, 0.75 gives 1.
// Exact comparison of doubles works because quarters have exact binary forms.
template <class T, std::size_t N> T NextIn(const std::array<T, N>& cycle, T value) {
    auto at = std::find(cycle.begin(), cycle.end(), value);
    if (at == cycle.end() || ++at == cycle.end())
        return cycle.front();
    return *at;
}

// The text a value is stored as: the same as its control shows, without the sign.
std::string Stored(double speed) { return fmt::format("{}", speed); }

template <class T, std::size_t N>
T Read(const engine::PreferencesStore* store, const char* key, const std::array<T, N>& cycle) {
    if (!store)
        return cycle.front();
    std::string text;
    try {
        // A key not yet stored is normal and gives the default without a log line.
        if (!store->HasKey(key))
            return cycle.front();
        text = store->ReadString(key);
    } catch (const std::exception& error) {
        engine::LogError(fmt::format("preferences: {}: {}; using {}", key, error.what(), cycle.front()));
        return cycle.front();
    }
    for (T value : cycle) {
        // Compared as text, so "1.50" is refused although it equals 1.5. Whole counts pass through
        // double and still print as "3".
        if (text == Stored(value))
            return value;
    }
    engine::LogError(fmt::format("preferences: {} holds \"{}\", not one of {}; using {}", key,
                                 text.substr(0, 40), fmt::join(cycle, ", "), cycle.front()));
    return cycle.front();
}

void Write(engine::PreferencesStore* store, const char* key, const std::string& value) {
    if (!store)
        return;
    try {
        store->WriteString(key, value);
    } catch (const std::exception& error) {
        engine::LogError(fmt::format("preferences: cannot keep {}: {}", key, error.what()));
    }
}

} // namespace

double NextSpeed(double speed) { return NextIn(SpeedCycle, speed); }
int NextRepeat(int count) { return NextIn(RepeatCycle, count); }

std::string SpeedText(double speed) { return Stored(speed) + "\u00D7"; }
std::string RepeatText(int count) { return fmt::format("\u00D7{}", count); }

std::string TimeText(double elapsed, double duration) {
    // The length is rounded and the elapsed time floored: 7.9 s of 20.6 s shows "0:07 / 0:21". The
    // cap keeps the elapsed part from passing the total.
    auto total = static_cast<long>(std::lround(std::max(duration, 0.0)));
    long now = std::min(static_cast<long>(std::floor(std::max(elapsed, 0.0))), total);
    return fmt::format("{}:{:02} / {}:{:02}", now / 60, now % 60, total / 60, total % 60);
}

double ReadSpeed(const engine::PreferencesStore* store) { return Read(store, SpeedKey, SpeedCycle); }
int ReadRepeat(const engine::PreferencesStore* store) { return Read(store, RepeatKey, RepeatCycle); }
void WriteSpeed(engine::PreferencesStore* store, double speed) { Write(store, SpeedKey, Stored(speed)); }
void WriteRepeat(engine::PreferencesStore* store, int count) {
    Write(store, RepeatKey, fmt::format("{}", count));
}

} // namespace PlayerSettings
