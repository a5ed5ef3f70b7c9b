#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct SDL_RWops;

namespace engine {

// A content file read through SDL_RWops, for reading only. On the desktop that is the file
// at the path; on Android a relative path is looked up first under the app's internal storage,
// then among the assets packed in the APK, where the content folder lives. Absolute paths are
// plain files on every platform. Needs no SDL_Init.
class ContentFile {
public:
    explicit ContentFile(const std::filesystem::path& file);
    ~ContentFile();
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    // Whether the file opened; when not, Error() holds SDL's reason.
    explicit operator bool() const { return _rw != nullptr; }
    const std::string& Error() const { return _error; }

    // The file's length in bytes, or nothing when the source cannot tell.
    std::optional<std::uint64_t> Size();
    // Reads up to `bytes` bytes; fewer only at the end of the file or on a read error.
    std::size_t Read(void* buffer, std::size_t bytes);
    // Moves to `offset` bytes from the start; false when the source refuses.
    bool Seek(std::uint64_t offset);
    // Moves `delta` bytes from the current position; false when the source refuses.
    bool Skip(std::int64_t delta);
    // The current position from the start, or nothing when the source cannot tell.
    std::optional<std::uint64_t> Tell();

private:
    SDL_RWops* _rw { nullptr };
    std::string _error;
};

// The whole file's bytes, or nothing when it cannot be opened. A read that fails part way
// ends the bytes there, as the end of the file would.
std::optional<std::string> ReadContentFile(const std::filesystem::path& file);

// Whether the file opens for reading where ContentFile looks for it.
bool ContentFileExists(const std::filesystem::path& file);

} // namespace engine
