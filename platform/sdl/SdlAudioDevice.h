#pragma once

#include <string>

namespace engine {

// Opens SDL's audio subsystem and SDL2_mixer for the lifetime of the object. A machine without
// a usable sound device (CI, a server, a phone whose output is taken) gets SDL's dummy driver
// instead, which consumes the sound at the device's pace, so playback and its position behave
// as with real output. Throws std::runtime_error only when even the dummy driver fails.
class SdlAudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice();

    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // SDL's name of the driver in use, "dummy" after the fallback.
    const std::string& DriverName() const { return _driverName; }

private:
    std::string _driverName;
};

} // namespace engine
