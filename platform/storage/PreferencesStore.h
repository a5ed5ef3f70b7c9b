#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A key-value store of strings kept as one file per key in a folder.
//
// A write is atomic on disk: the value goes to a temporary file in the same folder, which
// is flushed, renamed over the key's file, and then the folder itself is flushed. A crash
// at any moment leaves either the old value or the new one.
//
// Temporary files are named ".tmp.<pid>.<key>.<random>". Keys never start with a dot, so a
// temporary file can never be read as a value; opening a store removes the temporary files
// whose writing process is gone.
class PreferencesStore {
public:
    static constexpr std::size_t MaxKeyLength { 64 };
    static constexpr std::uintmax_t MaxValueBytes { std::uintmax_t { 16 } * 1024 * 1024 };

    // Creates the folder when it is missing; throws std::filesystem::filesystem_error when
    // it cannot, or when the path names something other than a folder.
    explicit PreferencesStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }

    // The methods below throw std::invalid_argument for a key that is not IsValidKey, and
    // std::system_error (naming the file) for any failure of the file system other than a
    // key that has no file.
    // Whatever the key's name holds counts, a symbolic link too, even one to nothing.
    bool HasKey(std::string_view key) const;
    // Throws std::runtime_error when the value file is larger than MaxValueBytes or is not
    // a regular file; a symbolic link is never followed (std::system_error, ELOOP): the
    // value must be the folder's own file, not some other file a link leads to.
    std::string ReadString(std::string_view key, std::string_view fallback = "") const;
    // Throws std::length_error for a value larger than MaxValueBytes.
    void WriteString(std::string_view key, std::string_view value);

    // Renames the key's file, whatever it is (a value the store cannot read, a folder, a
    // link: the link itself, never what it leads to) to the first free key of `prefix`,
    // `prefix`-2, `prefix`-3, ...; returns that key. Throws std::system_error when the
    // folder refuses the rename.
    std::string MoveAside(std::string_view key, std::string_view prefix);

    // 1 to MaxKeyLength characters of [A-Za-z0-9_.-], not starting with a dot: a plain
    // file name that cannot leave the folder or collide with a temporary file.
    static bool IsValidKey(std::string_view key);

private:
    std::filesystem::path PathOf(std::string_view key) const;
    void RemoveStaleTemporaryFiles() const;

    std::filesystem::path _folder;
};

} // namespace engine
