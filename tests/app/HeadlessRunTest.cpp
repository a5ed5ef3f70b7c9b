// Runs the app itself, headless, from scripts, and checks what it leaves behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

using ::testing::HasSubstr;

namespace {

struct RunResult {
    int status { -1 };
    std::string errors;
};

// A scratch folder for one run: the script, the preferences, the dumps.
struct Workspace {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("duas-app-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Workspace() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "prefs");
    }
    ~Workspace() { std::filesystem::remove_all(folder); }

    RunResult App(const std::string& script, std::vector<std::string> extra = {}) {
        std::ofstream(folder / "script.txt") << script;
        std::vector<std::string> arguments = { DUAS_APP,   "--headless",
                                               "--script", (folder / "script.txt").string(),
                                               "--prefs",  (folder / "prefs").string() };
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string errors = (folder / "stderr.txt").string();
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        RunResult run;
        if (posix_spawn(&pid, DUAS_APP, &actions, nullptr, argv.data(), environ) == 0) {
            waitpid(pid, &run.status, 0);
        }
        posix_spawn_file_actions_destroy(&actions);
        std::ifstream in(errors);
        run.errors.assign(std::istreambuf_iterator<char>(in), {});
        return run;
    }

    nlohmann::json Dump(const std::string& name) const {
        std::ifstream in(folder / name);
        return nlohmann::json::parse(in);
    }
};

const nlohmann::json& NodeAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& node : dump["nodes"]) {
        if (node["path"] == path)
            return node;
    }
    throw std::runtime_error("no node " + path + " in the dump");
}

std::string LabelText(const nlohmann::json& dump, const std::string& path) {
    for (const auto& component : NodeAt(dump, path)["components"]) {
        if (component["class"] == "TextLabel")
            return component["state"]["text"];
    }
    throw std::runtime_error(path + " has no label");
}

} // namespace

TEST(HeadlessRun, TappingALanguageButtonChangesTheTextsInTheDump) {
    Workspace w;
    std::string before = (w.folder / "before.json").string();
    std::string after = (w.folder / "after.json").string();
    RunResult run =
        w.App("frames 3\ndump " + before + "\ntap /Canvas/Languages/Russian\ndump " + after + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    nlohmann::json first = w.Dump("before.json");
    nlohmann::json second = w.Dump("after.json");
    EXPECT_EQ(first["language"], 0);
    EXPECT_EQ(second["language"], 2);
    EXPECT_THAT(LabelText(first, "/Canvas/SectionTitle"), HasSubstr("ду1аш"));
    EXPECT_EQ(LabelText(second, "/Canvas/SectionTitle"), "Мольбы об испрашивании прощения\nдля родителей");
}

TEST(HeadlessRun, SwipingTheCarouselSelectsTheNextPageAndScreenshotsAreSaved) {
    Workspace w;
    std::string dump = (w.folder / "swiped.json").string();
    std::string shot = (w.folder / "shot.png").string();
    RunResult run =
        w.App("frames 2\ndrag 900 1460 200 1460 8\nwait 1\ndump " + dump + "\nscreenshot " + shot + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int selected = -1;
    nlohmann::json swiped = w.Dump("swiped.json");
    for (const auto& component : NodeAt(swiped, "/Canvas/Carousel")["components"]) {
        if (component["class"] == "SnappingCarousel")
            selected = component["state"]["selectedIndex"];
    }
    EXPECT_EQ(selected, 1);
    EXPECT_GT(std::filesystem::file_size(shot), 1000U);
}

TEST(HeadlessRun, ScriptErrorsNameTheLineAndFailTheRun) {
    Workspace w;
    RunResult run = w.App("frames 1\ntap nowhere at all\n");
    EXPECT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_THAT(run.errors, HasSubstr("script.txt:2:"));
}

TEST(HeadlessRun, DumpCarriesTheRunsSettingsAndEachNodesLayout) {
    Workspace w;
    std::string dump = (w.folder / "dump.json").string();
    RunResult run = w.App("frames 1\ndump " + dump + "\n", { "--android" });
    ASSERT_EQ(run.status, 0) << run.errors;
    nlohmann::json d = w.Dump("dump.json");
    EXPECT_EQ(d["settings"]["android"], true);
    EXPECT_NEAR(d["settings"]["fixedTimeStep"].get<double>(), 0.02, 1e-6);
    EXPECT_GT(d["settings"]["targetFrameRate"].get<int>(), 0);
    // The canvas fills the reference screen.
    EXPECT_EQ(NodeAt(d, "/Canvas")["size"], nlohmann::json::parse("[1080, 1920]"));
    for (const char* key : { "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta",
                             "localPosition", "localScale", "localRotation" })
        EXPECT_TRUE(NodeAt(d, "/Canvas").contains(key)) << key;
}
