#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when another process, or another lock in this one, holds the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An exclusive flock(2) on the file ".lock" in a folder, held while the object lives. Two
// runs of the app on one preferences folder would each write the saved pages over the
// other's. The kernel lets go when the process ends, however it ends, so a killed run
// never leaves the folder locked. (Keys never start with a dot: no key maps to the file.)
class FolderLock {
public:
    static constexpr const char* FileName { ".lock" };

    // Throws FolderInUse when the folder is held. A lock file that cannot be made (a
    // read-only folder) leaves the lock not held, with the reason in Problem(): where
    // nothing can be written, two runs cannot overwrite each other either.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return _fd >= 0; }
    const std::string& Problem() const { return _problem; }

private:
    int _fd { -1 };
    std::string _problem;
};

} // namespace engine
