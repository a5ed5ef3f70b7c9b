#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/KillValue.h"
#include "tests/platform/storage/TempFolder.h"

#include <gtest/gtest.h>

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
constexpr int MaxDelayMicroseconds { 3000 };

int TemporaryFileCount(const std::filesystem::path& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(".tmp.") ? 1 : 0;
    return count;
}

// A running kill writer and the pipe on which it reports its first completed write.
class Writer {
public:
    explicit Writer(const std::filesystem::path& folder)
    {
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
    ~Writer()
    {
        if (_pid > 0)
            KillAndReap();
        ::close(_output);
    }

    // The counter of the first value the writer wrote, or -1 when it stopped before that.
    long FirstCounter()
    {
        std::string line;
        char c = 0;
        while (::read(_output, &c, 1) == 1 && c != '\n')
            line += c;
        return line.empty() ? -1 : std::stol(line);
    }

    // The wait status of the writer after SIGKILL.
    int KillAndReap()
    {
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

unsigned KillSeed()
{
    if (const char* fixed = std::getenv("DUAS_KILL_SEED"))
        return static_cast<unsigned>(std::stoul(fixed));
    return std::random_device {}();
}

} // namespace

// A writer killed at any moment leaves the key holding one whole value, never a torn one,
// never an older one than a write that had completed; its temporary file is never read as
// the value and is removed by the next store opened on the folder.
TEST(PreferencesStoreKill, WriterKilledAtRandomMomentsLeavesAWholeValue)
{
    TempFolder folder;
    unsigned seed = KillSeed();
    std::cout << "kill test seed " << seed << " (set DUAS_KILL_SEED to repeat)" << std::endl;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, MaxDelayMicroseconds);

    long lastCounter = -1;
    int roundsWithStaleTemporary = 0;
    int roundsPastFirstWrite = 0;
    auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        Writer writer(folder.Path());
        long first = writer.FirstCounter();
        ASSERT_GE(first, 0) << "the writer stopped before its first write";
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        int status = writer.KillAndReap();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, wait status " << status;

        roundsWithStaleTemporary += TemporaryFileCount(folder.Path()) > 0 ? 1 : 0;
        engine::PreferencesStore store(folder.Path());
        EXPECT_EQ(TemporaryFileCount(folder.Path()), 0);
        ASSERT_TRUE(store.HasKey(KillKey));
        std::string value = store.ReadString(KillKey);
        auto counter = KillCounter(value);
        ASSERT_TRUE(counter.has_value())
            << "torn value: " << value.size() << " bytes, starting " << value.substr(0, 16);
        EXPECT_GE(*counter, first);
        EXPECT_GE(*counter, lastCounter);
        roundsPastFirstWrite += *counter > first ? 1 : 0;
        lastCounter = *counter;
    }
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::cout << Rounds << " kills in " << seconds.count() << " s; last counter " << lastCounter
              << "; killed after a later write " << roundsPastFirstWrite
              << " times; stale temporary file left " << roundsWithStaleTemporary << " times"
              << std::endl;
    // Without a stale temporary file the kills never landed inside a write.
    EXPECT_GT(roundsWithStaleTemporary, 0);
}
