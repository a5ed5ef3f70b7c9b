#pragma once

#include <filesystem>

// Test recordings made with sox: a sine tone of the length and format in the name.
inline std::filesystem::path MediaData(const char* name) {
    return std::filesystem::path(DUAS_MEDIA_DATA) / name;
}

inline constexpr const char* OneSecondStereo { "tone_1000ms_48k_stereo.ogg" };
inline constexpr const char* OneAndAHalfSecondsMono { "tone_1500ms_22k_mono.ogg" };
// Four audio pages, ending at samples 55872, 113216, 170560 and 176400.
inline constexpr const char* FourSecondsInFourPages { "tone_4000ms_44k_stereo.ogg" };
