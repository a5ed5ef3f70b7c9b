/*
 * Learns a picture's pixel size from the first 24 bytes of its PNG file, without decoding any
 * pixels. Two of the constructors go through ReadPngSize, which throws on a bad header, so no
 * Picture comes out of a file that fails the checks. Each construction also draws a fresh serial
 * number from one shared counter.
 */
#include "platform/media/Picture.h"

#include "platform/storage/ContentFile.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// Pictures are made on the main thread only, like everything in the scene.
std::uint64_t NextSerial() {
    // Counting starts at 1, so no picture gets the field's default of 0.
    static std::uint64_t next { 1 };
    return next++;
}

// Each byte is widened before the shift; as a promoted int, a first byte of 0x80 or more would
// overflow. The bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t { bytes[0] } << 24) | (std::uint32_t { bytes[1] } << 16) |
           (std::uint32_t { bytes[2] } << 8) | std::uint32_t { bytes[3] };
}

[[noreturn]] void Fail(const std::filesystem::path& file, const char* what) {
    throw std::runtime_error(file.string() + ": " + what);
}

} // namespace

PixelSize ReadPngSize(const std::filesystem::path& file) {
    ContentFile in(file);
    if (!in)
        Fail(file, "cannot open the picture");
    return ReadPngSize(in, file);
}

PixelSize ReadPngSize(ContentFile& in, const std::filesystem::path& file) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    constexpr std::size_t HeaderBytes { 24 };
    constexpr std::array<unsigned char, 8> Signature { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    // PNG limits each dimension to 2^31 - 1; anything larger is a broken file.
    constexpr std::uint32_t MaxDimension { 0x7FFFFFFF };

    std::array<unsigned char, HeaderBytes> header {};
    // Reads from the stream's current place without rewinding, and leaves it 24 bytes in.
    if (in.Read(header.data(), header.size()) != header.size())
        Fail(file, "too short for a PNG header");
    if (std::memcmp(header.data(), Signature.data(), Signature.size()) != 0)
        Fail(file, "not a PNG file");
    // An IHDR chunk always holds 13 bytes of data; the width and height are the first eight of
    // them.
    if (BigEndian32(&header[8]) != 13 || std::memcmp(&header[12], "IHDR", 4) != 0)
        Fail(file, "PNG without an IHDR header chunk");
    std::uint32_t width = BigEndian32(&header[16]);
    std::uint32_t height = BigEndian32(&header[20]);
    // Checked while still unsigned, so the casts below cannot turn negative: 80 00 00 00 is 2^31
    // and is refused.
    if (width == 0 || height == 0 || width > MaxDimension || height > MaxDimension)
        Fail(file, "PNG with an impossible size");
    return { static_cast<int>(width), static_cast<int>(height) };
}

Picture::Picture(std::filesystem::path file) : _file(std::move(file)), _serial(NextSerial()) {
    // Uses the member, because the parameter has already been moved from.
    PixelSize size = ReadPngSize(_file);
    _width = size.width;
    _height = size.height;
}

Picture::Picture(std::filesystem::path file, ContentFile& opened)
    : _file(std::move(file)), _serial(NextSerial()) {
    PixelSize size = ReadPngSize(opened, _file);
    _width = size.width;
    _height = size.height;
}

// Takes the size as given and does not touch the file.
Picture::Picture(std::filesystem::path file, int width, int height)
    : _file(std::move(file)), _width(width), _height(height), _serial(NextSerial()) {}

} // namespace engine
