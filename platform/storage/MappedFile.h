#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A content file's bytes for a reader that jumps about in them (FreeType in a font): mapped
// read-only where the file is a plain one, so that only the pages read take memory, and read
// whole through ContentFile where it is not (Android's packed assets). Empty when the file
// cannot be opened or holds nothing.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* Data() const { return _data; }
    std::size_t Size() const { return _size; }
    bool Mapped() const { return _mapped; }

private:
    const char* _data { nullptr };
    std::size_t _size { 0 };
    bool _mapped { false };
    // The bytes when the file could not be mapped.
    std::string _read;
};

} // namespace engine
