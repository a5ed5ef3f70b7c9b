/*
 * Feeds argument lists to AppOptions::Parse and checks the fields it fills, the help text and the
 * messages of the UsageError it throws.
 */
#include "app/AppOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

TEST(AppOptions, ReadsEveryOption) {
    // The "-" after --script must be taken as that option's value, although it begins like an
    // option itself.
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
                                "--scene", "--window", "--help", "--version", "--draw-changes" }) {
        // The line break and two spaces before the name, and the space after it, rule out a
        // mention within another option's text or a longer name that merely begins the same.
        std::string line = std::string("\n  ") + option + " ";
        EXPECT_THAT(help, HasSubstr(line)) << option << " has no line of its own";
    }
}

TEST(AppOptions, TheWindowSizeIsWidthByHeight) {
    auto options = AppOptions::Parse({ "--window", "1280x720" });
    // ASSERT ends the test here when no window was read, before the lines below reach through it.
    ASSERT_TRUE(options.window);
    EXPECT_EQ(options.window->width, 1280);
    EXPECT_EQ(options.window->height, 720);
    EXPECT_FALSE(AppOptions::Parse({}).window);
}

TEST(AppOptions, RefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> arguments;
        const char* expected;
    };
    // "1280", "1280x" and "x720" break the WIDTHxHEIGHT form, while "99x720" keeps it and fails on
    // the range, so its message names the limits and the value given.
    const Case cases[] = {
        { { "--fast" }, "unknown option '--fast'" },
        { { "--script" }, "--script needs a value" },
        { { "--headless", "--prefs" }, "--prefs needs a value" },
        { { "--window" }, "--window needs a value" },
        { { "--window", "1280" }, "--window takes WIDTHxHEIGHT" },
        { { "--window", "1280x" }, "--window takes WIDTHxHEIGHT" },
        { { "--window", "x720" }, "--window takes WIDTHxHEIGHT" },
        { { "--window", "99x720" }, "each 100 to 16384, not '99x720'" },
        { { "--window", "1280x720x2" }, "--window takes WIDTHxHEIGHT" },
        { { "--window", "-1280x720" }, "--window takes WIDTHxHEIGHT" },
    };
    for (const Case& c : cases) {
        try {
            AppOptions::Parse(c.arguments);
            // Reached only when Parse accepts the arguments; an exception of another type passes
            // the handler below and fails the test as well.
            ADD_FAILURE() << c.expected;
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected));
        }
    }
}
