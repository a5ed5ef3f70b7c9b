/*
 * Gives a test its own folder on disk for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh empty folder under the system's temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string and
        // holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "duas-storage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder from " + pattern);
        _path = pattern;
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Taking an error code keeps remove_all from throwing filesystem errors out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
