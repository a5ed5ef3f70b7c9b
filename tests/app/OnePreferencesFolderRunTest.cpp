// Two runs of the app on one preferences folder: the second stops at once, so that it can
// never write the saved pages over the first's.

#include "AppRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// True once some other open file holds the lock (the run has started far enough).
bool LockIsHeld(const fs::path& lockFile) {
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace

TEST(OnePreferencesFolderRun, ASecondRunSaysTheBookIsOpenAndLeavesTheFirstsSavesAlone) {
    Workspace w;
    const std::string stored =
        R"({"_amountOfSavedPages":1,"_sectionsID":[2],"_pageID":[1],"_textID":[14],"_languageID":[0]})";
    std::ofstream(w.folder / "prefs/Save") << stored;
    // On a window's real clock the hour's wait lasts: a headless run's still frames take no time.
    w.windowed = true;
    pid_t first = w.Start("frames 2\nwait 3600\n");
    ASSERT_GT(first, 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!LockIsHeld(w.folder / "prefs/.lock") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(LockIsHeld(w.folder / "prefs/.lock")) << "the first run never took the lock";

    // The second run's own stderr file: the first still writes to the workspace's.
    Workspace second("-second");
    fs::remove_all(second.folder / "prefs");
    fs::create_directory_symlink(w.folder / "prefs", second.folder / "prefs");
    RunResult run = second.App("frames 2\ntap /Canvas/Chapters/Start/Book\nquit\n");
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
    EXPECT_THAT(run.errors, HasSubstr("the book is already open"));
    EXPECT_THAT(run.errors, HasSubstr((second.folder / "prefs").string()));
    EXPECT_EQ(FileText(w.folder / "prefs/Save"), stored);

    w.Kill(first);
    // The kernel let go with the killed run: the next one starts as usual.
    run = w.App("frames 2\nquit\n");
    EXPECT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(FileText(w.folder / "prefs/Save"), stored);
}
