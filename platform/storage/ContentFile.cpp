#include "platform/storage/ContentFile.h"

#include <SDL.h>

namespace engine {

ContentFile::ContentFile(const std::filesystem::path& file) : _rw(SDL_RWFromFile(file.c_str(), "rb")) {
    if (!_rw)
        _error = SDL_GetError();
}

ContentFile::~ContentFile() {
    if (_rw)
        SDL_RWclose(_rw);
}

std::optional<std::uint64_t> ContentFile::Size() {
    Sint64 size = _rw ? SDL_RWsize(_rw) : -1;
    if (size < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

std::size_t ContentFile::Read(void* buffer, std::size_t bytes) {
    if (!_rw)
        return 0;
    auto* out = static_cast<char*>(buffer);
    std::size_t done { 0 };
    // A source may hand over less than asked before its end (an asset being inflated).
    while (done < bytes) {
        std::size_t got = SDL_RWread(_rw, out + done, 1, bytes - done);
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

bool ContentFile::Seek(std::uint64_t offset) {
    if (!_rw || offset > static_cast<std::uint64_t>(INT64_MAX))
        return false;
    return SDL_RWseek(_rw, static_cast<Sint64>(offset), RW_SEEK_SET) >= 0;
}

bool ContentFile::Skip(std::int64_t delta) { return _rw && SDL_RWseek(_rw, delta, RW_SEEK_CUR) >= 0; }

std::optional<std::uint64_t> ContentFile::Tell() {
    Sint64 position = _rw ? SDL_RWtell(_rw) : -1;
    if (position < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(position);
}

std::optional<std::string> ReadContentFile(const std::filesystem::path& file) {
    // Sizes past this are not taken on trust for reserving memory (a folder opened as a file
    // may report any length); the bytes are read all the same.
    constexpr std::uint64_t MaxReserve { std::uint64_t { 1 } << 30 };
    ContentFile in(file);
    if (!in)
        return std::nullopt;
    std::string bytes;
    if (std::optional<std::uint64_t> size = in.Size(); size && *size <= MaxReserve)
        bytes.reserve(static_cast<std::size_t>(*size));
    char chunk[1 << 14];
    while (std::size_t got = in.Read(chunk, sizeof chunk))
        bytes.append(chunk, got);
    return bytes;
}

bool ContentFileExists(const std::filesystem::path& file) { return static_cast<bool>(ContentFile(file)); }

} // namespace engine
