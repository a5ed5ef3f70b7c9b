/*
 * Exercises the key-value store against real folders, looking both through its own methods and
 * directly at the files. Each value is one file named after its key, which is why the tests can
 * compare file names and bytes or plant folders, oversized files and leftovers by hand. Fixture
 * tests share one open store on a fresh folder; the others open the store themselves because the
 * folder's state beforehand matters. A missing key gives the fallback, while other read failures
 * must throw.
 */
#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

using engine::PreferencesStore;

namespace {

// Returns a set because directory_iterator promises no order, so results can be compared directly.
std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A pid that belonged to a process that has ended and been reaped.
pid_t DeadPid() {
    // The child leaves through _exit, so it runs none of the exit handlers and flushes none of the
    // buffers it inherited from the test process.
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    // The number names no process once waitpid has reaped the child, though the system may hand it
    // out again later.
    return pid;
}

// _folder must stay declared before _store: members are built in that order and destroyed in
// reverse, so the folder exists when the store opens it and is removed only after the store is
// gone.
class PreferencesStoreTest : public ::testing::Test {
protected:
    TempFolder _folder;
    PreferencesStore _store { _folder.Path() };
};

} // namespace

TEST(PreferencesStoreKeys, OnlyPlainFileNamesAreKeys) {
    TempFolder folder;
    // A name beside the store's folder that only this test uses.
    const std::string outside = folder.Path().filename().string() + "-outside";
    struct Case {
        std::string key;
        bool valid;
        // How an error message shows a refused key, when not as it is.
        std::string shown {};
    };
    // Covers the edges of the key rule: 64 characters pass and 65 do not, and dots are accepted
    // inside a name but not at its start. In messages a backslash or quote gets a backslash before
    // it and a control byte becomes \x with two hex digits, so a tab shows as \x09, while Cyrillic
    // letters appear unchanged. The key with a null byte is built with an explicit length, since
    // the literal alone would end after "a".
    const Case cases[] = {
        { "Save", true },
        { "a.b", true },
        { "a..b", true },
        { "-_.09AZaz", true },
        { std::string(64, 'k'), true },
        { "", false },
        { ".hidden", false },
        { ".", false },
        { "..", false },
        { "../" + outside, false },
        { "x/y", false },
        { "/etc", false },
        { "x\\y", false, "x\\\\y" },
        { "a\"b", false, "a\\\"b" },
        { "a b", false },
        { "Сохр", false },
        { std::string("a\0b", 3), false, "a\\x00b" },
        { "tab\there", false, "tab\\x09here" },
        { std::string(65, 'k'), false },
    };
    PreferencesStore store(folder.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE("key \"" + c.key + "\"");
        EXPECT_EQ(PreferencesStore::IsValidKey(c.key), c.valid);
        if (c.valid) {
            store.WriteString(c.key, "v");
            EXPECT_EQ(store.ReadString(c.key), "v");
            EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / c.key));
            continue;
        }
        EXPECT_THROW(store.HasKey(c.key), std::invalid_argument);
        EXPECT_THROW(store.ReadString(c.key), std::invalid_argument);
        // Caught by hand rather than with EXPECT_THROW because the message is examined too: it has
        // to quote the refused key.
        try {
            store.WriteString(c.key, "v");
            ADD_FAILURE() << "WriteString accepted the key";
        } catch (const std::invalid_argument& error) {
            std::string shown = c.shown.empty() ? c.key : c.shown;
            EXPECT_NE(std::string(error.what()).find("\"" + shown + "\""), std::string::npos) << error.what();
        }
    }
    // Refused keys wrote nothing, inside the folder or next to it.
    EXPECT_EQ(FileNames(folder.Path()).size(), 5u);
    // Joined to the store's folder, the key "../" + outside would have named this path.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / outside));
}

TEST_F(PreferencesStoreTest, MissingKeyGivesTheFallbackUntilSet) {
    EXPECT_FALSE(_store.HasKey("Save"));
    EXPECT_EQ(_store.ReadString("Save"), "");
    EXPECT_EQ(_store.ReadString("Save", "none"), "none");

    // An empty value still counts as stored: ReadString gave "none" before this write and gives ""
    // after it.
    _store.WriteString("Save", "");
    EXPECT_TRUE(_store.HasKey("Save"));
    EXPECT_EQ(_store.ReadString("Save", "none"), "");
    EXPECT_FALSE(_store.HasKey("Other"));
}

TEST_F(PreferencesStoreTest, OverwriteReplacesTheWholeValue) {
    _store.WriteString("Save", std::string(10000, 'x'));
    // The new value has 5 bytes against 10000, so writing over the old bytes without shortening
    // the file would leave 9995 of them behind.
    _store.WriteString("Save", "short");
    EXPECT_EQ(_store.ReadString("Save"), "short");
    EXPECT_EQ(FileNames(_folder.Path()), std::set<std::string> { "Save" });
}

TEST_F(PreferencesStoreTest, ValuesRoundTripByteForByte) {
    // The length 7 is needed because the last literal starts with a null byte; without it that
    // part would be an empty string.
    const std::string value = "Г1алг1ай\nНохчийн\r\nРу́сский\n\n" + std::string("\0\xff tail", 7);
    _store.WriteString("Save", value);
    EXPECT_EQ(_store.ReadString("Save"), value);
    EXPECT_EQ(FileBytes(_folder.Path() / "Save"), value);
}

TEST_F(PreferencesStoreTest, ReopenedStoreSeesTheValues) {
    _store.WriteString("Save", "{\"_amountOfSavedPages\":0}");
    _store.WriteString("Other", "2");

    PreferencesStore reopened(_folder.Path());
    EXPECT_EQ(reopened.ReadString("Save"), "{\"_amountOfSavedPages\":0}");
    EXPECT_EQ(reopened.ReadString("Other"), "2");
}

TEST(PreferencesStoreFolder, CreatesAMissingFolderAndRefusesAFile) {
    TempFolder folder;
    std::filesystem::path nested = folder.Path() / "org" / "app";
    PreferencesStore store(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    store.WriteString("Save", "1");
    EXPECT_EQ(FileBytes(nested / "Save"), "1");

    WriteFile(folder.Path() / "file", "x");
    // A plain file already has this name, so no folder can be made there and the constructor
    // itself must fail.
    EXPECT_THROW(PreferencesStore(folder.Path() / "file"), std::filesystem::filesystem_error);
}

TEST_F(PreferencesStoreTest, ReadErrorsOtherThanMissingThrowWithThePath) {
    std::filesystem::create_directory(_folder.Path() / "Folder");
    WriteFile(_folder.Path() / "Big", "");
    // Resizing gives the file a length one byte past the limit without building such a value in
    // memory.
    std::filesystem::resize_file(_folder.Path() / "Big", PreferencesStore::MaxValueBytes + 1);
    for (std::string key : { "Folder", "Big" }) {
        SCOPED_TRACE(key);
        try {
            _store.ReadString(key, "fallback");
            // std::system_error derives from std::runtime_error, so a failed system call and a
            // size check both end up here.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find((_folder.Path() / key).string()), std::string::npos)
                << error.what();
        }
    }

    // The folder itself turned into a file: not "missing", so not the fallback.
    std::filesystem::remove_all(_folder.Path());
    WriteFile(_folder.Path(), "x");
    EXPECT_THROW(_store.HasKey("Save"), std::system_error);
    EXPECT_THROW(_store.ReadString("Save", "fallback"), std::system_error);
    // Puts a folder back at the path, so the fixture is torn down over a folder again.
    std::filesystem::remove(_folder.Path());
    std::filesystem::create_directory(_folder.Path());
}

TEST_F(PreferencesStoreTest, ValueLargerThanTheLimitIsRefused) {
    EXPECT_THROW(_store.WriteString("Save", std::string(PreferencesStore::MaxValueBytes + 1, 'x')),
                 std::length_error);
    // The refusal leaves no file behind, not even an empty or shortened one.
    EXPECT_FALSE(_store.HasKey("Save"));
}

TEST_F(PreferencesStoreTest, FailedWriteKeepsTheOldValueAndLeavesNoTemporaryFile) {
    // rename(2) cannot put a file over a folder that has entries.
    std::filesystem::create_directories(_folder.Path() / "Save" / "inside");
    EXPECT_THROW(_store.WriteString("Save", "new"), std::system_error);
    EXPECT_EQ(FileNames(_folder.Path()), std::set<std::string> { "Save" });
    EXPECT_TRUE(std::filesystem::is_directory(_folder.Path() / "Save" / "inside"));
}

TEST(PreferencesStoreTemporaryFiles, OpeningRemovesOnlyThoseOfEndedWriters) {
    TempFolder folder;
    // The names follow .tmp.<pid>.<key>.<suffix>, and the pid decides the outcome: the reaped
    // child's file goes, while those of this process and its running parent stay. A name with x in
    // place of the pid tells nothing about its writer, so that file stays too.
    std::string dead = ".tmp." + std::to_string(DeadPid()) + ".Save.a1b2c3";
    std::string own = ".tmp." + std::to_string(::getpid()) + ".Save.d4e5f6";
    std::string live = ".tmp." + std::to_string(::getppid()) + ".Save.g7h8i9";
    for (const std::string& name :
         { dead, own, live, std::string(".tmp.x.Save.0"), std::string(".config"), std::string("Save") })
        WriteFile(folder.Path() / name, "12345:torn");

    PreferencesStore store(folder.Path());
    EXPECT_EQ(FileNames(folder.Path()),
              (std::set<std::string> { own, live, ".tmp.x.Save.0", ".config", "Save" }));

    // A temporary file is never taken for the value, whoever left it.
    std::filesystem::remove(folder.Path() / "Save");
    // The files own and live still lie in the folder with Save in their names, yet the key counts
    // as missing.
    EXPECT_FALSE(store.HasKey("Save"));
    EXPECT_EQ(store.ReadString("Save", "fallback"), "fallback");
}
