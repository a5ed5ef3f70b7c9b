#pragma once

#include <array>
#include <string>

namespace engine {
class PreferencesStore;
}

// The learner's settings of the player: the speed and the repeat count, their cycles, how the
// controls show them, and how they are remembered, each under its own preferences key. A
// stored value that is not one of the cycle's falls back to the first with one log line.
namespace PlayerSettings {

inline constexpr std::array<double, 5> SpeedCycle { 1.0, 1.25, 1.5, 0.5, 0.75 };
inline constexpr std::array<int, 3> RepeatCycle { 1, 3, 7 };
inline constexpr const char* SpeedKey { "playerSpeed" };
inline constexpr const char* RepeatKey { "playerRepeat" };

double NextSpeed(double speed);
int NextRepeat(int count);

// "1×", "0.75×".
std::string SpeedText(double speed);
// "×3".
std::string RepeatText(int count);
// "0:07 / 0:21": whole seconds elapsed, of the clip's length rounded.
std::string TimeText(double elapsed, double duration);

// Null stores read as the defaults and take no writes.
double ReadSpeed(const engine::PreferencesStore* store);
int ReadRepeat(const engine::PreferencesStore* store);
void WriteSpeed(engine::PreferencesStore* store, double speed);
void WriteRepeat(engine::PreferencesStore* store, int count);

} // namespace PlayerSettings
