#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// What an Ogg Vorbis file's page headers tell without decoding any audio: the identification
// header gives the format, the granule position of the stream's last page the number of
// samples per channel.
struct OggVorbisInfo {
    int channels { 0 };
    std::uint32_t sampleRate { 0 };
    std::uint64_t samples { 0 };

    double Seconds() const { return sampleRate == 0 ? 0.0 : double(samples) / sampleRate; }

    // Walks the pages of the file's first logical stream. Throws std::runtime_error naming the
    // file when it cannot be read or is not Ogg Vorbis. A stream cut short counts up to its last
    // complete page.
    static OggVorbisInfo Read(const std::filesystem::path& file);
};

} // namespace engine
