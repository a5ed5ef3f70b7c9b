#pragma once

// Runs the app itself, headless, from a script, and reads what it leaves behind: dumps,
// screenshots, the preferences folder, the errors it printed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/capability.h>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct RunResult {
    int status { -1 };
    std::string errors;

    bool EndedWell() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// A scratch folder for one test: the script, the preferences, the dumps.
struct Workspace {
    std::filesystem::path folder;
    // `suffix` tells apart two workspaces of one test.
    explicit Workspace(const std::string& suffix = "")
        : folder(std::filesystem::temp_directory_path() /
                 ("duas-app-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix)) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "prefs");
    }
    ~Workspace() { std::filesystem::remove_all(folder); }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // A path in the folder, as a script names it.
    std::string File(const std::string& name) const { return (folder / name).string(); }

    RunResult App(const std::string& script, std::vector<std::string> extra = {}) const {
        return Finish(Start(script, std::move(extra)));
    }

    // Starts the app on the script and returns at once with its process id (0 when it could
    // not start); Finish or Kill ends the run.
    pid_t Start(const std::string& script, std::vector<std::string> extra = {}) const {
        std::ofstream(folder / "script.txt") << script;
        std::vector<std::string> arguments = { DUAS_APP, "--script", (folder / "script.txt").string(),
                                               "--prefs", (folder / "prefs").string() };
        if (!windowed)
            arguments.insert(arguments.begin() + 1, "--headless");
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (auto& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<std::string> variables = Environment();
        std::vector<char*> envp;
        envp.reserve(variables.size() + 1);
        for (auto& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);

        if (withoutRootOverride && ::geteuid() == 0)
            return StartWithoutRootOverride(argv, envp);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string errors = (folder / "stderr.txt").string();
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        if (posix_spawn(&pid, DUAS_APP, &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // A run with a window (the environment's video driver, offscreen in tests) instead of a
    // headless one: a real clock, a sound device, the window's remembered place.
    bool windowed { false };

    // Runs as root keep root's permissions but not its power to pass them by, so that a file
    // or folder without read or write permission refuses the app as it refuses a reader.
    // CanRunWithoutRootOverride() says whether this machine lets a test do that.
    bool withoutRootOverride { false };

    static bool CanRunWithoutRootOverride() {
        if (::geteuid() != 0)
            return true;
        pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(DropRootOverride() ? 0 : 1);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Variables of the next runs, "NAME=value" in place of the test's own; "NAME" alone
    // takes the variable away.
    std::vector<std::string> environment;

    std::vector<std::string> Environment() const {
        std::vector<std::string> variables;
        auto nameOf = [](const std::string& v) { return v.substr(0, v.find('=')); };
        for (char** e = environ; *e; ++e) {
            std::string v = *e;
            bool replaced = std::any_of(environment.begin(), environment.end(),
                                        [&](const std::string& mine) { return nameOf(mine) == nameOf(v); });
            if (!replaced)
                variables.push_back(v);
        }
        for (const std::string& mine : environment)
            if (mine.find('=') != std::string::npos)
                variables.push_back(mine);
        return variables;
    }

    // The bounding set loses the overrides; the exec that follows grants root no more.
    static bool DropRootOverride() {
        return ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
               ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0 &&
               ::prctl(PR_CAPBSET_DROP, CAP_FOWNER, 0, 0, 0) == 0;
    }

    pid_t StartWithoutRootOverride(std::vector<char*>& argv, std::vector<char*>& envp) const {
        std::string errors = (folder / "stderr.txt").string();
        pid_t pid = ::fork();
        if (pid == 0) {
            int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::dup2(fd, 2) < 0 || !DropRootOverride())
                ::_exit(127);
            ::execve(DUAS_APP, argv.data(), envp.data());
            ::_exit(127);
        }
        return pid < 0 ? 0 : pid;
    }

    // Waits for the run to end.
    RunResult Finish(pid_t pid) const {
        RunResult run;
        if (pid > 0)
            waitpid(pid, &run.status, 0);
        std::ifstream in(folder / "stderr.txt");
        run.errors.assign(std::istreambuf_iterator<char>(in), {});
        return run;
    }

    // Ends the run as a phone's system does when it reclaims an app: no pause, no quit.
    RunResult Kill(pid_t pid) const {
        if (pid > 0)
            ::kill(pid, SIGKILL);
        return Finish(pid);
    }

    nlohmann::json Dump(const std::string& name) const {
        std::ifstream in(folder / name);
        return nlohmann::json::parse(in);
    }
};

inline const nlohmann::json& NodeAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& node : dump["nodes"]) {
        if (node["path"] == path)
            return node;
    }
    throw std::runtime_error("no node " + path + " in the dump");
}

// The first component of that class on the node.
inline const nlohmann::json& ComponentAt(const nlohmann::json& dump, const std::string& path,
                                         const std::string& className) {
    for (const auto& component : NodeAt(dump, path)["components"]) {
        if (component["class"] == className)
            return component;
    }
    throw std::runtime_error(path + " has no " + className);
}

inline std::string LabelText(const nlohmann::json& dump, const std::string& path) {
    return ComponentAt(dump, path, "TextLabel")["state"]["text"];
}
