#include "platform/storage/MappedFile.h"
#include "tests/platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

std::string Bytes(const engine::MappedFile& file) { return { file.Data(), file.Size() }; }

} // namespace

// A plain file is mapped with every byte; one that cannot be opened, or holds nothing, gives
// no bytes; one the system cannot map at its size (a /proc file says 0) is read whole.
TEST(MappedFile, GivesTheFilesBytesMappedOrRead) {
    TempFolder folder;
    std::string font(70000, '\0');
    for (std::size_t i = 0; i < font.size(); ++i)
        font[i] = static_cast<char>((i * 31 + 7) % 256);
    std::ofstream(folder.Path() / "font.ttf", std::ios::binary) << font;
    std::ofstream empty(folder.Path() / "empty.ttf", std::ios::binary);
    empty.close();
    std::filesystem::create_directory(folder.Path() / "folder.ttf");

    struct Case {
        std::filesystem::path file;
        bool mapped;
        std::string bytes;
    };
    const Case cases[] {
        { folder.Path() / "font.ttf", true, font },
        { folder.Path() / "empty.ttf", false, "" },
        { folder.Path() / "absent.ttf", false, "" },
        { folder.Path() / "folder.ttf", false, "" },
    };
    for (const Case& c : cases) {
        engine::MappedFile file(c.file);
        EXPECT_EQ(file.Mapped(), c.mapped) << c.file;
        EXPECT_EQ(Bytes(file), c.bytes) << c.file;
    }

    engine::MappedFile status("/proc/self/status");
    EXPECT_FALSE(status.Mapped());
    EXPECT_NE(Bytes(status).find("VmRSS"), std::string::npos);
}
