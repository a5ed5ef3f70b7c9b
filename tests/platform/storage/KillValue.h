#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The values the kill writer stores: "<counter>:" and 1 MiB of 'A' (even counters) or 'B'
// (odd ones). Any torn or mixed file fails KillCounter.
inline constexpr std::string_view KillKey { "Save" };
inline constexpr std::size_t KillBodyBytes { 1 << 20 };

inline char KillLetter(long counter) { return counter % 2 == 0 ? 'A' : 'B'; }

inline std::string KillValue(long counter) {
    return std::to_string(counter) + ":" + std::string(KillBodyBytes, KillLetter(counter));
}

// The counter of a value written by KillValue, or nothing when the text is not one.
inline std::optional<long> KillCounter(std::string_view value) {
    long counter = -1;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), counter);
    if (error != std::errc() || counter < 0 || end == value.data() + value.size() || *end != ':')
        return std::nullopt;
    std::string_view body = value.substr(static_cast<std::size_t>(end - value.data()) + 1);
    if (body.size() != KillBodyBytes || body.find_first_not_of(KillLetter(counter)) != body.npos)
        return std::nullopt;
    return counter;
}
