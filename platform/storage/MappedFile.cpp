#include "platform/storage/MappedFile.h"

#include "platform/storage/ContentFile.h"

#include <optional>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Where ContentFile reads a plain file too: every path on the desktop, an absolute one on
// Android (a relative one names internal storage or the packed assets).
bool PlainFilePath(const std::filesystem::path& file) {
#ifdef __ANDROID__
    return file.is_absolute();
#else
    (void)file;
    return true;
#endif
}

} // namespace

MappedFile::MappedFile(const std::filesystem::path& file) {
    if (PlainFilePath(file)) {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            void* pages =
                ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (pages != MAP_FAILED) {
                _data = static_cast<const char*>(pages);
                _size = static_cast<std::size_t>(status.st_size);
                _mapped = true;
            }
        }
        if (fd >= 0)
            ::close(fd);
        if (_mapped)
            return;
    }
    std::optional<std::string> bytes = ReadContentFile(file);
    if (!bytes)
        return;
    _read = std::move(*bytes);
    _data = _read.data();
    _size = _read.size();
}

MappedFile::~MappedFile() {
    if (_mapped)
        ::munmap(const_cast<char*>(_data), _size);
}

} // namespace engine
