#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// A recording on disk, shared by whichever player plays it. Holds no decoded audio: the SDL
// player streams the file itself, the silent one needs only the length. The length is read
// from the Ogg Vorbis page headers on first use and then kept, so a scene can hold many clips
// without touching their files until one is played.
class AudioClip {
public:
    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }

    // Seconds. Throws std::runtime_error naming the file when it is missing or not Ogg Vorbis.
    double Length() const;

private:
    std::filesystem::path _file;
    mutable std::optional<double> _length;
};

} // namespace engine
