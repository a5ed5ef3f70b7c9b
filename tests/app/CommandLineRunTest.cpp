// The program's command line as a desktop user meets it: --help and --version answer and
// exit 0 without opening anything; a wrong option is one line that names it and points to
// --help, exit 2.

#include "generated/Version.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

struct Output {
    int status { -1 };
    std::string text; // standard output and error together
};

Output RunApp(const std::string& arguments) {
    Output out;
    std::string command = std::string(DUAS_APP) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.text.append(buffer, n);
    int status = ::pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

} // namespace

TEST(CommandLineRun, VersionAndHelpAnswerAndExitZero) {
    Output version = RunApp("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, std::string("duas ") + AppVersion + "\n");

    Output help = RunApp("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.text, StartsWith("Usage: duas"));
    EXPECT_THAT(help.text, HasSubstr("--version"));
}

TEST(CommandLineRun, AWrongOptionIsOneLineAndExitTwo) {
    for (const char* arguments : { "--fast", "--headless --scene", "stray" }) {
        SCOPED_TRACE(arguments);
        Output out = RunApp(arguments);
        EXPECT_EQ(out.status, 2);
        EXPECT_THAT(out.text, HasSubstr("duas --help"));
        EXPECT_EQ(out.text.find('\n'), out.text.size() - 1) << "one line: " << out.text;
    }
    EXPECT_THAT(RunApp("--fast").text, HasSubstr("'--fast'"));
}
