// The app's options where they meet the file system: a screenshot whose folder is not
// there, and a preferences folder given on the command line.

#include "AppRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(RunOptionsRun, AScreenshotIntoAMissingFolderFailsTheRunAndNamesThePath) {
    struct Case {
        const char* what;
        bool byOption; // --screenshot, else the script's screenshot command
    };
    for (const Case& c : { Case { "--screenshot", true }, Case { "the script's screenshot", false } }) {
        SCOPED_TRACE(c.what);
        Workspace w;
        std::string shot = w.File("missing/shot.png");
        RunResult run = c.byOption ? w.App("frames 2\n", { "--screenshot", shot })
                                   : w.App("frames 2\nscreenshot " + shot + "\n");
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(shot));
        EXPECT_FALSE(fs::exists(w.folder / "missing")) << "a folder was made for it";
    }
}

// SDL's own folder lies under HOME; with --prefs it is never asked for, so a HOME that cannot
// hold folders does not matter.
TEST(RunOptionsRun, GivenPreferencesNeedNoUsableHome) {
    Workspace w;
    std::ofstream(w.folder / "home") << "a file, not a folder";
    w.environment = { "HOME=" + w.File("home"), "XDG_DATA_HOME" };
    RunResult run = w.App("frames 2\ntap /Canvas/Chapters/Start/Book\nquit\n");
    EXPECT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(fs::exists(w.folder / "prefs/Save"));
}

// A line of megabytes in a script or the scene is quoted by its start, so that the message
// stays one readable line.
TEST(RunOptionsRun, AHugeInputIsQuotedByItsStartOnly) {
    const std::string huge(1'000'000, 'x');
    struct Case {
        const char* what;
        std::string script;
        std::string scene; // written as scene.json of the run when not empty
        std::string said;
    };
    const Case cases[] = {
        { "a number", "frames " + huge + "\n", "", "script.txt:1: frame count must be a number, found 'xxx" },
        { "a node path", "tap /" + huge + "\n", "", "script.txt:1: no node at /xxx" },
        { "a command", huge + "\n", "", "script.txt:1: unknown command 'xxx" },
        { "a node name", "frames 1\n", R"({ "nodes": [ { "name": ")" + huge + R"(", "rect": 5 } ] })",
          "scene.json: /xxx" },
        { "JSON text", "frames 1\n", R"({ "nodes": [ ")" + huge, "not valid JSON" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace w;
        std::vector<std::string> extra;
        if (!c.scene.empty()) {
            std::ofstream(w.folder / "scene.json") << c.scene;
            extra = { "--scene", w.File("scene.json") };
        }
        RunResult run = w.App(c.script, extra);
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
        EXPECT_THAT(run.errors, HasSubstr(c.said)) << run.errors.substr(0, 400);
        EXPECT_THAT(run.errors, HasSubstr("(1000")) << "the size of what was cut";
        EXPECT_LT(run.errors.size(), 600U) << run.errors.substr(0, 400);
    }
}
