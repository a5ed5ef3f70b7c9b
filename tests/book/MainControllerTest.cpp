/*
 * Runs a whole book scene and checks the controller's navigation: which of chapters 0 to 3 are
 * active, which chapter id is recorded as open, and when the app asks to quit. The fixture starts
 * the book, switches it to Ingush, turns Android mode on and runs a frame before each test. Tests
 * then call the controller directly, or press keys or buttons, and read the state back from the
 * scene. Audio tests also start a clip first and look at whether the step taken closed the player.
 * The last test needs no book and checks the error texts of the child lookup on a bare scene.
 */
#include "tests/book/BookScene.h"

#include "book/ChildLookup.h"
#include "platform/scene/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::KeyCode;
using Languages = Translator::Languages;

namespace {

class MainControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        book.Start();
        book.SwitchLanguage(Languages::Ingush);
        // Back keys are ignored unless the scene reports Android, so the key tests depend on this
        // flag.
        book.scene->SetIsAndroid(true);
        book.Frame();
    }
    // Reads each chapter's own flag, so several chapters can be listed at once, in ascending
    // order. An empty result means that none of the four is active.
    std::vector<int> ActiveChapters() {
        std::vector<int> active;
        for (int i = 0; i < 4; ++i) {
            if (book.Chapter(i).ActiveSelf())
                active.push_back(i);
        }
        return active;
    }
    // The keys go in before the single frame runs, so the controller meets them together in one
    // update.
    void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys)
            book.scene->Keys().Press(key);
        book.Frame();
    }
    // Entry 9 comes after the nine page sections 0 to 8, and its button is on the second child. A
    // shorter list makes at() throw.
    engine::Button& QuestionsButton() {
        return *book.Controller().Sections().at(9)->Child(1).GetComponent<engine::Button>();
    }

    // Page counts of the nine sections. Text ids run on across them: section 0 has texts 0 and 1,
    // section 1 has 2 to 4, and the 13 pages end at text 12.
    BookScene book { { 2, 3, 1, 1, 1, 1, 1, 1, 2 } };
};

} // namespace

TEST_F(MainControllerTest, StartBuildsTheBookAndOpensChapterZeroWithTwoAndThree) {
    MainController& controller = book.Controller();
    EXPECT_EQ(book.scene->TargetFrameRate(), 90);
    ASSERT_EQ(controller.Sections().size(), 10U);
    EXPECT_EQ(controller.Sections()[9]->Name(), "Questions");
    EXPECT_EQ(controller.Sections()[9]->Parent(), &book.At("Canvas/Chapter2/Sections"));
    EXPECT_EQ(book.PageAt(1, 0).TextsID(), 2) << "section 1 continues where section 0 stopped";
    EXPECT_EQ(controller.SavedTextsSection()->Owner().Parent(), &book.At("Canvas/Chapter3/Saved"));
    EXPECT_TRUE(controller.SavedTextsSection()->Pages().empty());
    EXPECT_NE(controller.SavedTextsSection()->InfoPage(), nullptr);
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 0, 2, 3 }));
    EXPECT_EQ(controller.ChapterIsOpenNowID(), 0);
}

TEST_F(MainControllerTest, BackAtStartQuitsAlthoughChaptersTwoAndThreeAreActive) {
    // The back key goes by the recorded id, which is 0 after start, and not by the active flags. A
    // step back from chapter 2 or 3 would not quit.
    Press({ KeyCode::Escape });
    EXPECT_TRUE(book.scene->QuitRequested());
}

TEST_F(MainControllerTest, BackKeyStepsBackByTheChapterRecordedAsOpen) {
    struct Case {
        int opened;
        std::vector<int> after;
        int id;
    } cases[] = { { 1, { 0 }, 0 }, { 2, { 1 }, 1 }, { 3, { 0 }, 0 } };
    for (KeyCode key : { KeyCode::Home, KeyCode::Escape, KeyCode::Menu }) {
        for (const Case& c : cases) {
            // Passing true closes the other chapters, so each case starts from one known chapter
            // whatever the case before it left open.
            book.Controller().OpenChapter(c.opened, true);
            Press({ key });
            EXPECT_EQ(ActiveChapters(), c.after)
                << "back from " << c.opened << " with key " << static_cast<int>(key);
            EXPECT_EQ(book.Controller().ChapterIsOpenNowID(), c.id);
            EXPECT_FALSE(book.scene->QuitRequested());
        }
    }
    Press({ KeyCode::Home });
    EXPECT_TRUE(book.scene->QuitRequested()) << "back again from chapter 0 quits";
}

TEST_F(MainControllerTest, SeveralBackKeysInOneFrameStepBackOnce) {
    book.Controller().OpenChapter(2, true);
    // Handled one by one, the three keys would go from 2 to 1, then to 0, and then quit. Chapter 1
    // without a quit request proves a single step.
    Press({ KeyCode::Home, KeyCode::Escape, KeyCode::Menu });
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 1 }));
    EXPECT_FALSE(book.scene->QuitRequested());
}

TEST_F(MainControllerTest, KeysDoNothingWhenNotOnAndroid) {
    book.scene->SetIsAndroid(false);
    Press({ KeyCode::Home, KeyCode::Escape, KeyCode::Menu });
    EXPECT_FALSE(book.scene->QuitRequested());
    book.Controller().OpenChapter(2, true);
    Press({ KeyCode::Escape });
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 2 }));
}

TEST_F(MainControllerTest, OpeningAnObjectOutsideTheChaptersRecordsMinusOne) {
    engine::Node& elsewhere = book.At("Canvas/Elsewhere");
    // Switched off first, so that the active check below can only pass if OpenChapter switched it
    // on.
    elsewhere.SetActive(false);
    book.Controller().OpenChapter(&elsewhere);
    EXPECT_TRUE(ActiveChapters().empty());
    EXPECT_TRUE(elsewhere.ActiveSelf());
    EXPECT_EQ(book.Controller().ChapterIsOpenNowID(), -1);
    // With -1 recorded, the back key leads to chapter 1 and does not quit.
    Press({ KeyCode::Menu });
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 1 }));
}

TEST_F(MainControllerTest, OpeningWithoutClosingKeepsTheOthersAndTheRecord) {
    book.Controller().OpenChapter(2, true);
    // Passing false leaves both chapter 2 and the recorded id alone. The later back key therefore
    // steps from 2 to 1, and closes chapter 3 on the way.
    book.Controller().OpenChapter(3, false);
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 2, 3 }));
    EXPECT_EQ(book.Controller().ChapterIsOpenNowID(), 2);
    Press({ KeyCode::Escape });
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 1 }));
}

TEST_F(MainControllerTest, OpeningAChapterPastTheListFailsAfterClosingAndRecording) {
    // The list ends at index 3. Closing and recording come before the lookup that throws, so after
    // the exception no chapter is active and the id stays at 4.
    EXPECT_THROW(book.Controller().OpenChapter(4, true), std::out_of_range);
    EXPECT_TRUE(ActiveChapters().empty());
    EXPECT_EQ(book.Controller().ChapterIsOpenNowID(), 4);
}

TEST_F(MainControllerTest, PreviousChapterFromTheStartOpensTheMenuWithoutQuitting) {
    // Called directly, a step back from 0 opens chapter 1; quitting from 0 belongs to the key
    // handling. The second call then steps from 1 to 0.
    book.Controller().OpenPreviousChapter();
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 1 }));
    EXPECT_FALSE(book.scene->QuitRequested());
    book.Controller().OpenPreviousChapter();
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 0 }));
}

TEST_F(MainControllerTest, OpenSectionShowsOneEntryOrNone) {
    struct Case {
        int section;
        int shown;
    } cases[] = { { 9, 9 }, { 3, 3 }, { 0, 0 }, { 10, -1 }, { -1, -1 } };
    for (const Case& c : cases) {
        book.Controller().OpenSection(c.section);
        const auto& sections = book.Controller().Sections();
        for (int i = 0; i < static_cast<int>(sections.size()); ++i)
            EXPECT_EQ(sections[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.shown)
                << "OpenSection(" << c.section << "), entry " << i;
    }
}

TEST_F(MainControllerTest, QuestionsButtonLeavesTheRecitationPlayingWhileAPageClosesThePlayer) {
    book.Player().PlayClip(3);
    QuestionsButton().OnClick().Invoke();
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 1 }));
    EXPECT_TRUE(book.audio.IsPlaying());

    // The clip started above is still playing, so it is the page's own button that has to stop it.
    book.Controller().OpenChapter(2, true);
    BookScene::PressToMenu(book.PageAt(1, 2));
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 1 }));
    EXPECT_FALSE(book.audio.IsPlaying());
    EXPECT_TRUE(book.Player().HideTurntable());
}

TEST_F(MainControllerTest, BackKeyFromThePagesClosesThePlayerAsTheirToMenuButtonsDo) {
    struct Case {
        int opened;
        bool closes;
    } cases[] = { { 2, true }, { 3, true }, { 1, false } };
    for (const Case& c : cases) {
        book.Controller().OpenChapter(c.opened, true);
        // Started after the chapter is opened, so that only the key press can be what stops it.
        book.Player().PlayClip(3);
        Press({ KeyCode::Escape });
        EXPECT_EQ(book.audio.IsPlaying(), !c.closes) << "back from " << c.opened;
        EXPECT_EQ(book.Player().HideTurntable(), c.closes) << "back from " << c.opened;
    }
}

// A control bound without its scene object changes nothing before it fails.
TEST_F(MainControllerTest, OpenChapterWithNoObjectFailsAndClosesNothing) {
    // Two active chapters with 2 recorded make a partial close or a changed id visible after the
    // failed call.
    book.Controller().OpenChapter(2, true);
    book.Controller().OpenChapter(3, false);
    EXPECT_THROW(book.Controller().OpenChapter(nullptr), engine::MissingReference);
    EXPECT_EQ(ActiveChapters(), (std::vector<int> { 2, 3 }));
    EXPECT_EQ(book.Controller().ChapterIsOpenNowID(), 2);
}

// The back buttons of the questions page and the info page are found by their child's name,
// and a page without one is named with what it lacks.
TEST(ChildLookup, AMissingChildOrComponentIsNamed) {
    engine::Scene scene;
    engine::Node& page = scene.Root().AddChild("Questions");
    page.AddChild("Body");
    engine::Node& back = page.AddChild("Back");
    try {
        // The child is there but lacks the component, so the message gives the child's own path.
        // For a missing child, further down, it gives the parent's path and the name looked for.
        ComponentOfChild<engine::Button>(page, "Back", "Button");
        ADD_FAILURE() << "a child without a button passed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "/Questions/Back has no Button");
    }
    try {
        ComponentOfChild<engine::Button>(page, "Close", "Button");
        ADD_FAILURE() << "a missing child passed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "/Questions has no child \"Close\" (with a Button)");
    }
    auto& button = back.AddComponent<engine::Button>();
    // Comparing addresses shows that the lookup returns the attached component itself and not a
    // copy.
    EXPECT_EQ(&ComponentOfChild<engine::Button>(page, "Back", "Button"), &button);
}
