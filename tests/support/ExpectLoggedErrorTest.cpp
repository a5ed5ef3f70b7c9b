// The test program's own check: an error line no test declared fails the test that logged it,
// and a declaration that no line meets fails too. Each failure is caught here by gtest's own
// failure spy, so that the check shows it bites without turning the suite red.

#include "tests/support/ExpectLoggedError.h"

#include "platform/scene/Log.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

TEST(ExpectLoggedError, AnUndeclaredErrorFailsTheTestWithTheLine) {
    EXPECT_NONFATAL_FAILURE(
        engine::LogError("picture broken.png: not a PNG file"),
        "did not declare (tests/support/ExpectLoggedError.h):\npicture broken.png: not a PNG file");
    // From any thread, as the audio callback's would be.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
        std::thread([] { engine::LogError("audio: the clip ended early"); }).join(),
        "audio: the clip ended early");
}

TEST(ExpectLoggedError, ADeclaredErrorThatNeverComesFailsTheTest) {
    EXPECT_NONFATAL_FAILURE({ ExpectLoggedError never("the picture is left out"); },
                            "declared an error containing \"the picture is left out\", and none was logged");
}

TEST(ExpectLoggedError, ADeclaredErrorIsTakenAndKeptWhileOthersStillFail) {
    ExpectLoggedError declared("is outside table Transcription");
    engine::LogError("text ID 58 is outside table Transcription");
    EXPECT_NONFATAL_FAILURE(engine::LogError("handler 0 of Button.onClick: index 9"),
                            "handler 0 of Button.onClick");
    engine::LogError("text ID 59 is outside table Transcription");
    EXPECT_EQ(declared.Lines(), (std::vector<std::string> { "text ID 58 is outside table Transcription",
                                                            "text ID 59 is outside table Transcription" }));
}

TEST(ExpectLoggedError, TheInnermostDeclarationThatMatchesTakesTheLine) {
    ExpectLoggedError outer("preferences");
    {
        ExpectLoggedError inner("preferences: playerSpeed");
        engine::LogError("preferences: playerSpeed holds \"fast\"");
        engine::LogError("preferences: playerRepeat holds \"-3\"");
        EXPECT_EQ(inner.Lines().size(), 1U);
    }
    EXPECT_EQ(outer.Lines(), (std::vector<std::string> { "preferences: playerRepeat holds \"-3\"" }));
}

// The monkey captures the app's lines itself; when its capture ends the check is back.
TEST(ExpectLoggedError, AnInnerSinkTakesTheLinesUntilItEnds) {
    std::vector<std::string> captured;
    {
        const engine::ScopedLogSink capture(
            [&captured](std::string_view line) { captured.emplace_back(line); });
        engine::LogError("duas: the preferences folder is locked");
    }
    EXPECT_EQ(captured, (std::vector<std::string> { "duas: the preferences folder is locked" }));
    EXPECT_NONFATAL_FAILURE(engine::LogError("after the capture"), "after the capture");
}
