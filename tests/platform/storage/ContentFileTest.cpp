/*
 * Checks reading content files, both whole through ReadContentFile and piece by piece through
 * ContentFile, against files written just before into a temporary folder. Failure is reported by
 * value: an empty optional, a false result or a count of 0, with the reason in Error.
 */
#include "platform/storage/ContentFile.h"
#include "tests/platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using engine::ContentFile;
using engine::ContentFileExists;
using engine::ReadContentFile;

namespace {

// The stream is a temporary, so it is flushed and closed before the path is returned and the file
// can be read at once.
std::filesystem::path WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Bytes no text mode would leave alone: line ends of both kinds, NUL, a lone CR at the end.
std::string BinaryBytes(std::size_t count) {
    std::string bytes;
    // Gives 13, 20, 27 and so on. As 7 and 256 share no factor, any 256 bytes in a row before the
    // replacements hold every byte value once.
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>((i * 7 + 13) % 256));
    // The explicit length of 4 keeps the NUL and the line feed after it; without it the string
    // would end at the NUL.
    if (count >= 4)
        bytes.replace(0, 4, std::string("\r\n\0\n", 4));
    // An empty string has no last byte to replace.
    if (count >= 1)
        bytes.back() = '\r';
    return bytes;
}

} // namespace

TEST(ReadContentFile, GivesEveryByteOfTheFile) {
    TempFolder folder;
    // Empty, one byte, a few, and sizes around and well past the reader's chunk.
    for (std::size_t size : std::vector<std::size_t> { 0, 1, 5, 16383, 16384, 16385, 100000 }) {
        std::string bytes = BinaryBytes(size);
        auto file = WriteFile(folder.Path() / ("f" + std::to_string(size)), bytes);
        std::optional<std::string> read = ReadContentFile(file);
        // For size 0 this asks for an empty string and not for nothing, which is kept for a file
        // that does not open.
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(*read, bytes) << size;
    }
}

TEST(ReadContentFile, ResolvesARelativePathFromTheWorkingFolder) {
    // Tests run from the build tree's root, which holds the laid out content.
    std::ifstream in("content/scene.json", std::ios::binary);
    // Without this check a missing file would leave expected empty and hide the real cause.
    ASSERT_TRUE(in);
    std::string expected(std::istreambuf_iterator<char>(in), {});

    std::optional<std::string> read = ReadContentFile("content/scene.json");

    ASSERT_TRUE(read);
    EXPECT_EQ(*read, expected);
}

TEST(ReadContentFile, GivesNothingForAMissingFile) {
    TempFolder folder;
    EXPECT_FALSE(ReadContentFile(folder.Path() / "missing.json"));
    EXPECT_FALSE(ReadContentFile(folder.Path() / "no-folder" / "missing.json"));
}

TEST(ContentFileExists, IsTrueOnlyForAFileThatOpens) {
    TempFolder folder;
    auto file = WriteFile(folder.Path() / "present.png", "x");
    auto empty = WriteFile(folder.Path() / "empty.png", "");

    EXPECT_TRUE(ContentFileExists(file));
    EXPECT_TRUE(ContentFileExists(empty));
    EXPECT_FALSE(ContentFileExists(folder.Path() / "absent.png"));
    EXPECT_FALSE(ContentFileExists(folder.Path() / "absent" / "present.png"));
}

TEST(ContentFile, ThatDoesNotOpenSaysWhyAndReadsNothing) {
    TempFolder folder;
    ContentFile in(folder.Path() / "missing.ogg");

    EXPECT_FALSE(in);
    EXPECT_FALSE(in.Error().empty());
    char byte = 0;
    EXPECT_EQ(in.Read(&byte, 1), 0u);
    EXPECT_FALSE(in.Size());
    EXPECT_FALSE(in.Tell());
    EXPECT_FALSE(in.Seek(0));
    EXPECT_FALSE(in.Skip(1));
}

// The position goes from 0 to 3, 7, 10, then back to 1, 3 and 1.
TEST(ContentFile, ReadsSeeksAndSkipsWithinTheFile) {
    TempFolder folder;
    ContentFile in(WriteFile(folder.Path() / "digits", "0123456789"));
    ASSERT_TRUE(in);
    EXPECT_TRUE(in.Error().empty());
    EXPECT_EQ(in.Size(), 10u);

    char buffer[8] = {};
    EXPECT_EQ(in.Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "012");
    EXPECT_EQ(in.Tell(), 3u);

    ASSERT_TRUE(in.Skip(4));
    EXPECT_EQ(in.Tell(), 7u);
    // Past the end a read stops short with what there is.
    EXPECT_EQ(in.Read(buffer, 8), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(in.Read(buffer, 8), 0u);

    // Seek counts from the start of the file and works even after a read has met the end.
    ASSERT_TRUE(in.Seek(1));
    EXPECT_EQ(in.Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "12");
    // A negative skip moves back from the current position: 3 - 2 = 1.
    ASSERT_TRUE(in.Skip(-2));
    EXPECT_EQ(in.Tell(), 1u);
}
