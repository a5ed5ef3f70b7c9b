/*
 * Drives a small two-section book through saving: pressing save on a section page adds a copy to
 * the saved section, and a second press, on the page or its copy, removes it. The copies are then
 * compared with the id lists the controller keeps. Text ids run on across sections, so with 3 and
 * 4 pages the page at section 1, index 2 has id 3 + 2 = 5. Section, page and chapter indices start
 * at zero, the numbers in headers and counters at one.
 */
#include "tests/book/BookScene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using Languages = Translator::Languages;
using BlockType = Translator::BlockType;

namespace {

// GoogleTest builds a new fixture for each test, so copies saved in one test are gone in the next.
// Tests begin with Ingush selected and chapter 2 opened.
class SavedPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        book.Start();
        book.SwitchLanguage(Languages::Ingush);
        book.Frame();
        book.Controller().OpenChapter(2, true);
    }
    // Collects the counter text of each copy in list order, so one comparison covers both the
    // numbering and the total: three copies give 1/3, 2/3, 3/3.
    std::vector<std::string> Counters() {
        std::vector<std::string> counters;
        for (const auto& copy : book.Saved().Pages())
            counters.push_back(copy->PageBox().Text());
        return counters;
    }
    std::vector<int> CopyTexts() {
        std::vector<int> texts;
        for (const auto& copy : book.Saved().Pages())
            texts.push_back(copy->TextsID());
        return texts;
    }
    static std::string Title(Languages language, int section) {
        return BookScene::Cell(BlockType::Button, language, section);
    }

    BookScene book { { 3, 4 } };
};

} // namespace

TEST_F(SavedPagesTest, FirstSaveReplacesTheInfoPageWithANumberedHeadedCopy) {
    ASSERT_NE(book.Saved().InfoPage(), nullptr);
    Page& page = book.PageAt(1, 2);
    BookScene::PressSave(page);

    EXPECT_EQ(book.Saved().InfoPage(), nullptr);
    ASSERT_EQ(book.Saved().Pages().size(), 1U);
    Page& copy = book.Copy(0);
    EXPECT_EQ(copy.PageBox().Text(), "1/1");
    EXPECT_EQ(copy.Header().Text(), Title(Languages::Ingush, 1) + " (стр.3)");
    EXPECT_EQ(copy.TextsID(), 5);
    EXPECT_EQ(copy.Originality(), Page::PageType::copy);
    EXPECT_EQ(copy.OriginalPage(), &page);
    EXPECT_EQ(copy.SavedLanguage(), Languages::Ingush);
    EXPECT_EQ(BookScene::SaveSpriteOf(copy), "20x20.png");
    EXPECT_EQ(BookScene::SaveSpriteOf(page), "20x20.png");
    EXPECT_TRUE(page.TextSaved());
    EXPECT_TRUE(book.Chapter(2).ActiveSelf());
    EXPECT_TRUE(book.Chapter(3).ActiveSelf()) << "chapter 3 joins the open chapter";
    EXPECT_EQ(book.Controller().ChapterIsOpenNowID(), 2);
    // The four lists run in parallel: the entries at one index describe one copy, here section 1,
    // page 2, text 5 and language 0 for Ingush.
    EXPECT_EQ(book.Controller().SavedSectionIDs(), (std::vector<int> { 1 }));
    EXPECT_EQ(book.Controller().SavedPageIDs(), (std::vector<int> { 2 }));
    EXPECT_EQ(book.Controller().SavedTextIDs(), (std::vector<int> { 5 }));
    EXPECT_EQ(book.Controller().SavedLanguageIDs(), (std::vector<int> { 0 }));
    // Seven section pages, 3 + 4, and the one copy.
    EXPECT_EQ(MainController::NumberOfGeneratedPages(*book.scene), 8);

    book.Frame();
    EXPECT_TRUE(BookScene::Child(copy, "Header").ActiveSelf());
    EXPECT_EQ(BookScene::BlockTexts(copy), BookScene::BlockTexts(page));
}

TEST_F(SavedPagesTest, CopyOfAFirstPageEndsItsHeaderWithPageOne) {
    BookScene::PressSave(book.PageAt(0, 0));
    EXPECT_EQ(book.Copy(0).Header().Text(), Title(Languages::Ingush, 0) + " (стр.1)");
}

TEST_F(SavedPagesTest, RemovingTheMiddleCopyRenumbersTheRest) {
    Page& a = book.PageAt(0, 0);
    Page& b = book.PageAt(1, 1);
    Page& c = book.PageAt(0, 2);
    for (Page* page : { &a, &b, &c })
        BookScene::PressSave(*page);
    EXPECT_EQ(Counters(), (std::vector<std::string> { "1/3", "2/3", "3/3" }));

    // The second press on b takes its copy, text 3 + 1 = 4, out of the middle. The controller's
    // lists must each lose the same index, or their entries would no longer describe the same
    // copy.
    BookScene::PressSave(b);

    EXPECT_EQ(Counters(), (std::vector<std::string> { "1/2", "2/2" }));
    EXPECT_EQ(CopyTexts(), (std::vector<int> { 0, 2 }));
    EXPECT_EQ(book.Controller().SavedTextIDs(), (std::vector<int> { 0, 2 }));
    EXPECT_EQ(book.Controller().SavedSectionIDs(), (std::vector<int> { 0, 0 }));
    EXPECT_EQ(book.Controller().SavedPageIDs(), (std::vector<int> { 0, 2 }));
    EXPECT_EQ(BookScene::SaveSpriteOf(b), "10x10.png");
    EXPECT_FALSE(b.TextSaved());
    EXPECT_EQ(book.Saved().PagesAmount(), 2);
}

TEST_F(SavedPagesTest, RemovingTheLastCopyBringsTheInfoPageBackUntilTheNextSave) {
    Page& page = book.PageAt(1, 0);
    BookScene::PressSave(page);
    BookScene::PressSave(page);
    engine::Node* info = book.Saved().InfoPage();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(book.Saved().PagesAmount(), 0);

    // The info page's button leads to the start screen.
    info->Child(1).GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(book.Chapter(0).ActiveSelf());
    EXPECT_FALSE(book.Chapter(2).ActiveSelf());

    BookScene::PressSave(page);
    EXPECT_EQ(book.Saved().InfoPage(), nullptr);
}

TEST_F(SavedPagesTest, CopyKeepsTheLanguageOfSavingAfterASwitch) {
    // Saved in Chechen, then switched to Russian: the copy must keep its Chechen texts and header
    // while the page it came from follows the switch. That page is section 1, index 3, so its text
    // id is 3 + 3 = 6 and the copy's header says page 4.
    book.SwitchLanguage(Languages::Chechen);
    Page& page = book.PageAt(1, 3);
    BookScene::PressSave(page);
    book.Frame();
    book.SwitchLanguage(Languages::Russian);

    Page& copy = book.Copy(0);
    int id = page.TextsID();
    EXPECT_EQ(BookScene::BlockTexts(copy),
              (std::vector<std::string> { BookScene::Cell(BlockType::Transcription, Languages::Chechen, id),
                                          BookScene::Cell(BlockType::Foreign, Languages::Chechen, id),
                                          BookScene::Cell(BlockType::Russian, Languages::Chechen, id) }));
    EXPECT_EQ(copy.Header().Text(), Title(Languages::Chechen, 1) + " (стр.4)");
    EXPECT_EQ(BookScene::BlockTexts(page)[0],
              BookScene::Cell(BlockType::Transcription, Languages::Russian, id));
    EXPECT_EQ(book.Controller().SavedLanguageIDs(), (std::vector<int> { 1 }));

    // Re-enabled in Russian, the copy keeps its translation block; the page does not.
    book.Controller().OpenChapter(3, true);
    book.Controller().OpenChapter(2, false);
    EXPECT_TRUE(copy.Blocks()[2]->Owner().ActiveSelf());
    EXPECT_FALSE(page.Blocks()[2]->Owner().ActiveSelf());
}

TEST_F(SavedPagesTest, RemovingFromTheCopyOrFromTheSectionPageIsAlike) {
    // The second pass reuses the same page, so it also shows that the first one left it ready to
    // be saved again.
    for (bool onCopy : { true, false }) {
        Page& page = book.PageAt(0, 1);
        BookScene::PressSave(page);
        book.Frame();
        BookScene::PressSave(onCopy ? book.Copy(0) : page);
        book.Frame();
        EXPECT_TRUE(book.Saved().Pages().empty()) << (onCopy ? "on the copy" : "on the page");
        EXPECT_TRUE(book.Controller().SavedTextIDs().empty());
        EXPECT_EQ(BookScene::SaveSpriteOf(page), "10x10.png");
        EXPECT_FALSE(page.TextSaved());
        EXPECT_NE(book.Saved().InfoPage(), nullptr);
    }
}

TEST_F(SavedPagesTest, PressingTwiceLeavesNothingSaved) {
    BookScene::PressSave(book.PageAt(0, 0));
    Page& page = book.PageAt(1, 1);
    BookScene::PressSave(page);
    BookScene::PressSave(page);
    // Only the first page, text 0, is left; undoing the second save must not take its entries
    // along.
    EXPECT_EQ(book.Controller().SavedTextIDs(), (std::vector<int> { 0 }));
    EXPECT_EQ(book.Controller().SavedLanguageIDs(), (std::vector<int> { 0 }));
    EXPECT_EQ(Counters(), (std::vector<std::string> { "1/1" }));
    EXPECT_FALSE(page.TextSaved());
}

TEST_F(SavedPagesTest, SavedSectionListensOnceToItsCarouselAfterManyToggles) {
    Page& first = book.PageAt(0, 0);
    Page& second = book.PageAt(1, 0);
    // Each round takes the section through one, two, one and zero copies, so it is emptied four
    // times. A listener added on each refill without dropping the old one would push the count
    // above 1.
    for (int round = 0; round < 4; ++round) {
        BookScene::PressSave(first);
        BookScene::PressSave(second);
        BookScene::PressSave(first);
        BookScene::PressSave(second);
    }
    auto& carousel = *book.Saved().Owner().Find("Scroll")->GetComponent<engine::SnappingCarousel>();
    EXPECT_EQ(carousel.OnSelectionChange().ListenerCount(), 1U);
}

TEST_F(SavedPagesTest, CopysToMenuButtonLeadsToTheStartScreen) {
    BookScene::PressSave(book.PageAt(0, 1));
    book.Frame();
    // Starts a clip so that the final IsPlaying check shows that leaving the copy stops it.
    book.Player().PlayClip(1);
    BookScene::PressToMenu(book.Copy(0));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(book.Chapter(i).ActiveSelf(), i == 0) << "chapter " << i;
    EXPECT_FALSE(book.audio.IsPlaying());
}

TEST_F(SavedPagesTest, BackAfterSavingFromTheSectionsOpensTheMenuAlone) {
    book.scene->SetIsAndroid(true);
    // Saving has made chapter 3 active beside chapter 2, so going back has two chapters to close,
    // and only chapter 1 may be active afterwards.
    BookScene::PressSave(book.PageAt(1, 1));
    book.scene->Keys().Press(engine::KeyCode::Escape);
    book.Frame();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(book.Chapter(i).ActiveSelf(), i == 1) << "chapter " << i;
}
