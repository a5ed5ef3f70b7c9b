#include "platform/storage/PreferencesStore.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <signal.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view TemporaryPrefix { ".tmp." };

// Owns a POSIX file descriptor so that every early exit closes it.
class FileHandle {
public:
    explicit FileHandle(int fd) : _fd(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (_fd >= 0)
            ::close(_fd);
    }

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }

    // Returns the result of close(2): on some file systems a failed write shows only here.
    int Close() {
        int fd = _fd;
        _fd = -1;
        return ::close(fd);
    }

private:
    int _fd { -1 };
};

// mkstemp, then close-on-exec: bionic has mkostemp only from API 23 and the Android package
// runs from API 21. The app starts no other program, so nothing can inherit the descriptor in
// the moment between the two calls.
int CreateTemporaryFile(std::string& pattern) {
    int fd = ::mkstemp(pattern.data());
    if (fd >= 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
        ::close(fd);
        ::unlink(pattern.c_str());
        return -1;
    }
    return fd;
}

std::system_error FileError(int error, std::string_view action, const std::filesystem::path& path) {
    return std::system_error(error, std::generic_category(),
                             std::string(action) + " \"" + path.string() + "\"");
}

// The key in double quotes as a message can show it: UTF-8 stays readable, a quote or
// backslash is escaped with a backslash, and control characters become \xNN.
std::string Quoted(std::string_view key) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : key) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

void CheckKey(std::string_view key) {
    if (PreferencesStore::IsValidKey(key))
        return;
    throw std::invalid_argument("invalid preferences key " + Quoted(key) + ": a key is 1 to " +
                                std::to_string(PreferencesStore::MaxKeyLength) +
                                " characters of A-Z a-z 0-9 _ . - and does not start with '.'");
}

void WriteAll(int fd, std::string_view data, const std::filesystem::path& path) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw FileError(errno, "cannot write preferences file", path);
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Reads at most `limit` bytes; a file that turns out longer (it may grow after the size
// check) is refused rather than read whole.
std::string ReadBounded(int fd, std::uintmax_t expectedSize, std::uintmax_t limit,
                        const std::filesystem::path& path) {
    std::string data;
    data.reserve(static_cast<std::size_t>(expectedSize));
    std::vector<char> chunk(std::size_t { 64 } * 1024);
    for (;;) {
        ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FileError(errno, "cannot read preferences file", path);
        }
        if (got == 0)
            return data;
        if (data.size() + static_cast<std::size_t>(got) > limit)
            throw std::runtime_error("preferences file \"" + path.string() + "\" is larger than " +
                                     std::to_string(limit) + " bytes");
        data.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

// Some file systems cannot flush a folder and say EINVAL; the rename is then as durable as
// that file system makes it, which is all we can get.
void SyncFolder(const std::filesystem::path& folder) {
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen())
        throw FileError(errno, "cannot open preferences folder", folder);
    if (::fsync(dir.Get()) != 0 && errno != EINVAL)
        throw FileError(errno, "cannot flush preferences folder", folder);
}

// The pid in ".tmp.<pid>.<rest>", or 0 when the name does not have that form.
pid_t WriterOfTemporary(std::string_view name) {
    if (!name.starts_with(TemporaryPrefix))
        return 0;
    name.remove_prefix(TemporaryPrefix.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '.')
        return 0;
    return pid;
}

} // namespace

PreferencesStore::PreferencesStore(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    if (!std::filesystem::is_directory(_folder))
        throw std::filesystem::filesystem_error("preferences folder is not a folder", _folder,
                                                std::make_error_code(std::errc::not_a_directory));
    RemoveStaleTemporaryFiles();
}

bool PreferencesStore::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > MaxKeyLength || key.front() == '.')
        return false;
    for (char c : key) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '.' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    CheckKey(key);
    std::filesystem::path path = PathOf(key);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw FileError(errno, "cannot look up preferences file", path);
}

std::string PreferencesStore::ReadString(std::string_view key, std::string_view fallback) const {
    CheckKey(key);
    std::filesystem::path path = PathOf(key);
    // O_NONBLOCK: a FIFO planted under the key's name must not hang the open; the read of a
    // regular file ignores the flag.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.IsOpen()) {
        if (errno == ENOENT)
            return std::string(fallback);
        if (errno == ELOOP)
            throw std::runtime_error("preferences file \"" + path.string() +
                                     "\" is a symbolic link, which the store does not follow");
        throw FileError(errno, "cannot open preferences file", path);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        throw FileError(errno, "cannot look up preferences file", path);
    if (!S_ISREG(info.st_mode))
        throw std::runtime_error("preferences file \"" + path.string() + "\" is not a regular file");
    auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > MaxValueBytes)
        throw std::runtime_error("preferences file \"" + path.string() + "\" is larger than " +
                                 std::to_string(MaxValueBytes) + " bytes");
    return ReadBounded(file.Get(), size, MaxValueBytes, path);
}

void PreferencesStore::WriteString(std::string_view key, std::string_view value) {
    CheckKey(key);
    if (value.size() > MaxValueBytes)
        throw std::length_error("value for preferences key " + Quoted(key) + " has " +
                                std::to_string(value.size()) + " bytes, more than " +
                                std::to_string(MaxValueBytes));

    std::filesystem::path path = PathOf(key);
    std::string pattern = (_folder / (std::string(TemporaryPrefix) + std::to_string(::getpid()) + "." +
                                      std::string(key) + ".XXXXXX"))
                              .string();
    FileHandle temporary(CreateTemporaryFile(pattern));
    if (!temporary.IsOpen())
        throw FileError(errno, "cannot create temporary file in preferences folder", _folder);
    std::filesystem::path temporaryPath = pattern;

    try {
        WriteAll(temporary.Get(), value, temporaryPath);
        if (::fsync(temporary.Get()) != 0)
            throw FileError(errno, "cannot flush preferences file", temporaryPath);
        if (temporary.Close() != 0)
            throw FileError(errno, "cannot close preferences file", temporaryPath);
        if (::rename(temporaryPath.c_str(), path.c_str()) != 0)
            throw FileError(errno, "cannot replace preferences file", path);
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    SyncFolder(_folder);
}

std::string PreferencesStore::MoveAside(std::string_view key, std::string_view prefix) {
    CheckKey(key);
    std::string target(prefix);
    for (int n = 2; HasKey(target); ++n)
        target = std::string(prefix) + "-" + std::to_string(n);
    CheckKey(target);
    if (::rename(PathOf(key).c_str(), PathOf(target).c_str()) != 0)
        throw FileError(errno, "cannot move aside preferences file", PathOf(key));
    // The file is moved either way; a folder that cannot be flushed only makes the new name
    // less durable, which is no reason to report a move that happened as failed.
    try {
        SyncFolder(_folder);
    } catch (const std::system_error&) {
    }
    return target;
}

std::filesystem::path PreferencesStore::PathOf(std::string_view key) const {
    return _folder / std::string(key);
}

// Best effort: a temporary file that cannot be listed or removed is harmless, because no
// key maps to it. Files of this process and of live processes are left alone, as their
// writes may still be under way.
void PreferencesStore::RemoveStaleTemporaryFiles() const {
    std::error_code error;
    pid_t self = ::getpid();
    for (std::filesystem::directory_iterator it(_folder, error), end; !error && it != end;
         it.increment(error)) {
        pid_t writer = WriterOfTemporary(it->path().filename().native());
        if (writer == 0 || writer == self)
            continue;
        if (::kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

} // namespace engine
