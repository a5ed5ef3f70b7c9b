#pragma once

// What the file-reading fuzz targets share: a scratch folder of their own under the
// temporary folder (tools/run-fuzz points TMPDIR into /dev/shm), and inputs written there
// byte for byte before the reader under test opens them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fuzz {

// <temporary folder>/duas-<name>-<process id>, made empty on first use.
inline const std::filesystem::path& Scratch(const std::string& name) {
    static const std::filesystem::path folder = [&name] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("duas-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

inline void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzz
