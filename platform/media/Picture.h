#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

class ContentFile;

// A PNG picture on disk. Its pixel size comes from the file's header alone; the pixels are
// decoded by the renderer on first draw, which may also drop them again while the picture
// is off screen. A scene can therefore hold every picture of the book without their memory.
class Picture {
public:
    // Reads the header; throws std::runtime_error naming the file when it is missing,
    // truncated or not a PNG.
    explicit Picture(std::filesystem::path file);
    // The same, reading the header from `opened`, that file opened and not read yet.
    Picture(std::filesystem::path file, ContentFile& opened);
    // A picture of a known size (pictures made in memory, tests).
    Picture(std::filesystem::path file, int width, int height);

    const std::filesystem::path& File() const { return _file; }
    // Pixel size of the whole source image, as the texture has it.
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Distinguishes pictures for the renderer's texture cache even when an address is reused.
    std::uint64_t Serial() const { return _serial; }

private:
    std::filesystem::path _file;
    int _width { 0 };
    int _height { 0 };
    std::uint64_t _serial { 0 };
};

struct PixelSize {
    int width { 0 };
    int height { 0 };
};

// The size in the IHDR chunk that every PNG starts with. Throws std::runtime_error for a
// file that is shorter than the header, lacks the signature or gives a zero or oversized
// dimension.
PixelSize ReadPngSize(const std::filesystem::path& file);
// The same from `opened`, `file` opened and not read yet, whose name the errors give.
PixelSize ReadPngSize(ContentFile& opened, const std::filesystem::path& file);

} // namespace engine
