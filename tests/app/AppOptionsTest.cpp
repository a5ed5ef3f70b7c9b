/*
 * Checks how AppOptions turns a list of arguments into fields, what its help text lists, and which
 * message a UsageError carries for arguments it refuses.
 */
#include "app/AppOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

TEST(AppOptions, ReadsEveryOption) {
    // The lone "-" shows that a value may begin with a dash without being taken for an option.
    AppOptions options =
        AppOptions::Parse({ "--headless", "--script", "-", "--prefs", "/tmp/p", "--android", "--screenshot",
                            "out.png", "--content", "c", "--scene", "demo/scene.json" });
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.android);
    EXPECT_EQ(options.script, "-");
    EXPECT_EQ(options.prefs, std::filesystem::path("/tmp/p"));
    EXPECT_EQ(options.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(options.content, std::filesystem::path("c"));
    EXPECT_EQ(options.scene, std::filesystem::path("demo/scene.json"));
}

TEST(AppOptions, HelpListsEveryOptionItReads) {
    EXPECT_TRUE(AppOptions::Parse({ "--help" }).help);
    EXPECT_TRUE(AppOptions::Parse({ "--version" }).version);
    std::string help = AppOptions::Help();
    for (const char* option : { "--headless", "--script", "--prefs", "--android", "--screenshot", "--content",
                                "--scene", "--help", "--version" }) {
        // The line break, two spaces and closing space match only an option that heads its own
        // line, not one mentioned in another's description.
        std::string line = std::string("\n  ") + option + " ";
        EXPECT_THAT(help, HasSubstr(line)) << option << " has no line of its own";
    }
}

TEST(AppOptions, RefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> arguments;
        const char* expected;
    };
    // In the last two cases the option ends the list, so no value can follow it.
    const Case cases[] = {
        { { "--fast" }, "unknown option '--fast'" },
        { { "--script" }, "--script needs a value" },
        { { "--headless", "--prefs" }, "--prefs needs a value" },
    };
    for (const Case& c : cases) {
        try {
            AppOptions::Parse(c.arguments);
            // Reached only when Parse accepts the arguments; the failure then names the message
            // that was due.
            ADD_FAILURE() << c.expected;
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected));
        }
    }
}
