// The text size's steps, the key it is kept under, and what a broken value comes back as.

#include "settings/TextSize.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/ExpectLoggedError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Gives each test a preferences folder of its own, named after the process and the test, so that
// test programs running side by side do not read each other's keys. The members depend on their
// order: store needs _folder, and scene, declared last, is destroyed before the store it was
// given.
class TextSizeTest : public ::testing::Test {
protected:
    TextSizeTest()
        : _folder(std::filesystem::temp_directory_path() /
                  ("duas-textsize-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          store(_folder) {
        scene.SetPreferences(&store);
    }
    ~TextSizeTest() override { std::filesystem::remove_all(_folder); }

    // A second app on the same preferences folder, as the next start is.
    int StepAfterRestart() {
        // Shares nothing with the fixture's scene but the store, so the step returned comes from
        // the stored value or from the fallback.
        engine::Scene next;
        next.SetPreferences(&store);
        settings::RestoreTextSize(next);
        return settings::TextSizeStep(next);
    }

    std::filesystem::path _folder;

public:
    engine::PreferencesStore store;
    engine::Scene scene;
};

TEST_F(TextSizeTest, AFirstStartIsAt100PercentAndWritesNothing) {
    settings::RestoreTextSize(scene);
    // Steps count from 0 at 85 %, so 100 % is step 1 and not step 0.
    EXPECT_EQ(settings::TextSizeStep(scene), 1);
    EXPECT_DOUBLE_EQ(settings::TextScale(scene), 1.0);
    EXPECT_FLOAT_EQ(engine::TextLabel::TextScale(scene), 1.0F);
    EXPECT_FALSE(store.HasKey(settings::TextSizeKey));
}

TEST_F(TextSizeTest, StepsClampAtBothEnds) {
    struct Case {
        const char* what;
        int from;
        int delta;
        int expected;
    };
    // The sum is clamped to 0..4, not refused: 4 - 9 = -5 gives 0, and 0 + 9 = 9 gives 4.
    const Case cases[] = {
        { "up from 100 %", 1, +1, 2 }, { "down from 100 %", 1, -1, 0 },     { "down past 85 %", 0, -1, 0 },
        { "up past 170 %", 4, +1, 4 }, { "far down from 170 %", 4, -9, 0 }, { "far up from 85 %", 0, +9, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings::SetTextSizeStep(scene, c.from);
        settings::StepTextSize(scene, c.delta);
        EXPECT_EQ(settings::TextSizeStep(scene), c.expected);
    }
    settings::SetTextSizeStep(scene, 99);
    EXPECT_EQ(settings::TextSizeStep(scene), 4) << "a step past the last is the last";
    settings::SetTextSizeStep(scene, -3);
    EXPECT_EQ(settings::TextSizeStep(scene), 0) << "a step before the first is the first";
    // Called while the step is 0, so that the return to 1 is a visible move.
    settings::ResetTextSize(scene);
    EXPECT_EQ(settings::TextSizeStep(scene), 1);
}

TEST_F(TextSizeTest, AChangeIsWrittenOnceWhenKeptAndNotBefore) {
    settings::SetTextSizeStep(scene, 3);
    EXPECT_FALSE(store.HasKey(settings::TextSizeKey)) << "the frame of the change does not wait for the disk";
    settings::KeepTextSize(scene);
    EXPECT_EQ(store.ReadString(settings::TextSizeKey), "140");
    // Writes behind the scene's back. The scene still stands at step 3, so a needless second write
    // would show as "140" again.
    store.WriteString(settings::TextSizeKey, "85");
    settings::KeepTextSize(scene);
    EXPECT_EQ(store.ReadString(settings::TextSizeKey), "85") << "nothing changed since, nothing written";
    settings::SetTextSizeStep(scene, 3);
    settings::KeepTextSize(scene);
    EXPECT_EQ(store.ReadString(settings::TextSizeKey), "85") << "the same step again is no change";
}

TEST_F(TextSizeTest, EveryStepScalesTheLabelsAndComesBackAfterARestart) {
    // Starting at 0 makes step 1 a change as well, so its percentage is written like the others.
    for (int step = 0; step < static_cast<int>(settings::TextSizePercents.size()); ++step) {
        SCOPED_TRACE(step);
        settings::SetTextSizeStep(scene, step);
        settings::KeepTextSize(scene);
        // The key and the table hold whole percentages, the scale is their hundredth: step 3 is
        // 140, stored as "140" and applied as 1.4.
        double scale = settings::TextSizePercents.at(static_cast<std::size_t>(step)) / 100.0;
        EXPECT_DOUBLE_EQ(settings::TextScale(scene), scale);
        EXPECT_FLOAT_EQ(engine::TextLabel::TextScale(scene), static_cast<float>(scale));
        EXPECT_EQ(store.ReadString(settings::TextSizeKey),
                  std::to_string(settings::TextSizePercents.at(static_cast<std::size_t>(step))));
        EXPECT_EQ(StepAfterRestart(), step);
    }
}

TEST_F(TextSizeTest, ABrokenValueFallsBackTo100PercentWithOneLineNamingTheKey) {
    // Only the exact text of an offered percentage counts. "2" would do as a step, but the key
    // holds percentages; "120 " fails by its trailing space, and the last value is too large for a
    // 64-bit integer.
    const char* broken[] = { "", "120 ", "1.2", "121", "-100", "2", "huge", "170%", "99999999999999999999" };
    for (const char* value : broken) {
        SCOPED_TRACE(std::string("stored '") + value + "'");
        // Declared before the restart that logs the line, and anew for each value, so the count
        // below belongs to this value alone.
        ExpectLoggedError fellBack("\"TextSize\"");
        store.WriteString(settings::TextSizeKey, value);
        EXPECT_EQ(StepAfterRestart(), 1);
        EXPECT_EQ(fellBack.Lines().size(), 1U);
    }
}

TEST_F(TextSizeTest, AKeyThatIsNoFileFallsBackToo) {
    // The store keeps a key as a file of that name in its folder; a directory in its place makes
    // the key present but unreadable.
    std::filesystem::create_directories(store.Folder() / settings::TextSizeKey);
    ExpectLoggedError fellBack("\"TextSize\"");
    EXPECT_EQ(StepAfterRestart(), 1);
    EXPECT_EQ(fellBack.Lines().size(), 1U);
}

} // namespace
