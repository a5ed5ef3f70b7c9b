#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/KillValue.h"
#include "tests/platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int Rounds { 200 };

int TemporaryFileCount(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(".tmp.") ? 1 : 0;
    return count;
}

// A running kill writer and the pipe on which it reports each completed write.
class Writer {
public:
    explicit Writer(const std::filesystem::path& folder) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = DUAS_KILL_WRITER;
        std::string folderArg = folder.string();
        char* argv[] = { program.data(), folderArg.data(), nullptr };
        int error = ::posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _output = fds[0];
        if (error != 0)
            throw std::runtime_error("cannot start " + program);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() {
        if (_pid > 0)
            KillAndReap();
        ::close(_output);
    }

    // The counter of the next completed write, or -1 when the writer's output ended first.
    long NextCounter() {
        std::string line;
        char c = 0;
        while (::read(_output, &c, 1) == 1 && c != '\n')
            line += c;
        return line.empty() ? -1 : std::stol(line);
    }

    // The counter of the last write the writer reported, or `fallback` when it reported no
    // more; reads to the end of its output, so only once it is dead.
    long LastCounter(long fallback) {
        for (long next = NextCounter(); next >= 0; next = NextCounter())
            fallback = next;
        return fallback;
    }

    // The wait status of the writer after SIGKILL.
    int KillAndReap() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return status;
    }

private:
    pid_t _pid { -1 };
    int _output { -1 };
};

unsigned KillSeed() {
    if (const char* fixed = std::getenv("DUAS_KILL_SEED"))
        return static_cast<unsigned>(std::stoul(fixed));
    return std::random_device {}();
}

// The kills should fall anywhere in the writer's loop: before, inside and after later
// writes. A write costs what this disk takes to flush a value, so the range of delays is
// measured here, as a few writes' worth, rather than fixed.
std::chrono::microseconds KillWindow(const std::filesystem::path& folder) {
    engine::PreferencesStore store(folder);
    auto started = std::chrono::steady_clock::now();
    constexpr int Writes { 5 };
    for (int i = 0; i < Writes; ++i)
        store.WriteString(KillKey, KillValue(i));
    auto perWrite = (std::chrono::steady_clock::now() - started) / Writes;
    auto window = std::chrono::duration_cast<std::chrono::microseconds>(3 * perWrite);
    return std::clamp(window, std::chrono::microseconds(1000), std::chrono::microseconds(40000));
}

} // namespace

// A writer killed at any moment leaves the key holding one whole value: the last one it
// reported, or the one it was writing. The temporary file it leaves is never read as the value
// and is removed by the next store opened on the folder.
TEST(PreferencesStoreKill, WriterKilledAtRandomMomentsLeavesTheOldOrTheNewValue) {
    TempFolder folder;
    unsigned seed = KillSeed();
    auto window = KillWindow(folder.Path());
    std::cout << "kill test seed " << seed << " (set DUAS_KILL_SEED to repeat), kills within "
              << window.count() << " us of a write" << std::endl;
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, window.count());

    int roundsWithStaleTemporary = 0;
    int roundsWithTheNewValue = 0;
    auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        Writer writer(folder.Path());
        long first = writer.NextCounter();
        ASSERT_GE(first, 0) << "the writer stopped before its first write";
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        int status = writer.KillAndReap();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, wait status " << status;
        long old = writer.LastCounter(first);

        roundsWithStaleTemporary += TemporaryFileCount(folder.Path()) > 0 ? 1 : 0;
        engine::PreferencesStore store(folder.Path());
        EXPECT_EQ(TemporaryFileCount(folder.Path()), 0);
        ASSERT_TRUE(store.HasKey(KillKey));
        std::string value = store.ReadString(KillKey);
        auto counter = KillCounter(value);
        ASSERT_TRUE(counter.has_value())
            << "torn value: " << value.size() << " bytes, starting " << value.substr(0, 16);
        ASSERT_TRUE(*counter == old || *counter == old + 1)
            << "value " << *counter << " after the writer reported " << old;
        roundsWithTheNewValue += *counter == old + 1 ? 1 : 0;
    }
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::cout << Rounds << " kills in " << seconds.count() << " s; the new value found "
              << roundsWithTheNewValue << " times; a temporary file left " << roundsWithStaleTemporary
              << " times" << std::endl;
    // Without a temporary file left behind the kills never landed inside a write.
    EXPECT_GT(roundsWithStaleTemporary, 0);
}
