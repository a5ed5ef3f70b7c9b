#include "platform/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / FileName;
    // No O_NOFOLLOW needed for safety here (the file is never read or written), but a link
    // planted in its place must not lock some file elsewhere either.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        _problem = "cannot make the lock file \"" + file.string() + "\": " + std::strerror(errno);
        return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw FolderInUse(
                "the book is already open: another run of the app uses the preferences folder \"" +
                folder.string() + "\"");
        _problem = "cannot lock \"" + file.string() + "\": " + std::strerror(error);
        return;
    }
    _fd = fd;
}

FolderLock::~FolderLock() {
    if (_fd >= 0)
        ::close(_fd);
}

} // namespace engine
