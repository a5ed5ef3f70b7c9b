/*
 * Checks how sections number their pages and how they react when their carousel moves. Each test
 * first calls Build with its own page counts, which creates the book, starts it and runs a frame.
 * Swipes are imitated by scrolling the carousel and raising its selection event by hand. The
 * section answers that event by resetting the page being left, recording the new index and closing
 * the audio player. Hidden blocks serve as the marker for a reset, since a reset page shows them
 * again.
 */
#include "tests/book/BookScene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using Languages = Translator::Languages;

namespace {

class SectionTest : public ::testing::Test {
protected:
    // Must run first in a test, because the book pointer is null until then. The counts differ
    // from test to test, so the book cannot be a plain member built by the fixture.
    void Build(std::vector<int> counts) {
        book = std::make_unique<BookScene>(std::move(counts));
        book->Start();
        book->SwitchLanguage(Languages::Ingush);
        book->Frame();
    }
    // The carousel settling on `index`, as after a swipe.
    void SettleOn(Section& section, int index) {
        auto& carousel = Carousel(section);
        carousel.ScrollToIndex(index);
        // Passes the index the carousel actually settled on, which can differ from the one asked
        // for when the carousel wraps it.
        carousel.OnSelectionChange().Invoke(carousel.SelectedIndex());
    }
    static engine::SnappingCarousel& Carousel(Section& section) {
        return *section.Owner().Find("Scroll")->GetComponent<engine::SnappingCarousel>();
    }
    // A page reset leaves block 0 alone, so block 1 is the first one whose hidden state can show
    // that a reset took place.
    static void HideBlockOne(Page& page) { page.HideOrUnhideBlock(page.Blocks().at(1).Get()); }
    static bool BlockOneHidden(Page& page) { return page.Blocks().at(1)->Hidden(); }

    std::unique_ptr<BookScene> book;
};

} // namespace

TEST_F(SectionTest, PageTextIDsRunThroughTheBookInSectionOrder) {
    Build(ShippedCounts);
    // Carried across sections and not set back, so each section must begin where the one before it
    // ended.
    int next = 0;
    for (int s = 0; s < 9; ++s) {
        Section& section = book->SectionAt(s);
        int count = ShippedCounts[static_cast<std::size_t>(s)];
        EXPECT_EQ(section.ID(), s);
        EXPECT_EQ(section.PagesAmount(), count);
        ASSERT_EQ(static_cast<int>(section.Pages().size()), count) << "section " << s;
        for (int p = 0; p < count; ++p, ++next) {
            Page& page = book->PageAt(s, p);
            EXPECT_EQ(page.TextsID(), next) << "section " << s << " page " << p;
            EXPECT_EQ(page.ID(), p);
            EXPECT_EQ(page.ParentSectionID(), s);
            // The label counts from 1 while page ids count from 0: page 0 of a section of four
            // reads 1/4.
            EXPECT_EQ(page.PageBox().Text(), fmt::format("{}/{}", p + 1, count));
            EXPECT_EQ(page.Originality(), Page::PageType::original);
            EXPECT_EQ(BookScene::SaveSpriteOf(page), "10x10.png");
        }
    }
    EXPECT_EQ(next, 58);
    EXPECT_EQ(MainController::NumberOfGeneratedPages(*book->scene), 58);
}

TEST_F(SectionTest, EmptySectionStillListensOnceAndLeavesItsCarouselAlone) {
    Build({ 0, 2 });
    Section& empty = book->SectionAt(0);
    EXPECT_TRUE(empty.Pages().empty());
    EXPECT_EQ(Carousel(empty).OnSelectionChange().ListenerCount(), 1U);
    EXPECT_EQ(Carousel(book->SectionAt(1)).OnSelectionChange().ListenerCount(), 1U);
    EXPECT_EQ(book->PageAt(1, 0).TextsID(), 0);

    // Moves off 0, so that a scroll back on enabling would be noticed.
    Carousel(empty).ScrollToIndex(3);
    empty.Owner().SetActive(false);
    empty.Owner().SetActive(true);
    EXPECT_EQ(Carousel(empty).SelectedIndex(), 3) << "no pages, no scroll back to 0";
}

TEST_F(SectionTest, EnablingAShownSectionScrollsBackToItsFirstPage) {
    Build({ 4 });
    Section& section = book->SectionAt(0);
    section.OpenPage(2);
    EXPECT_EQ(Carousel(section).SelectedIndex(), 2);
    section.Owner().SetActive(false);
    section.Owner().SetActive(true);
    EXPECT_EQ(Carousel(section).SelectedIndex(), 0);
}

TEST_F(SectionTest, FirstSelectionChangeResetsPageZero) {
    Build({ 6 });
    Section& section = book->SectionAt(0);
    // Page 0 counts as the current page before any selection change, so leaving it for page 2
    // already resets it.
    HideBlockOne(book->PageAt(0, 0));
    SettleOn(section, 2);
    EXPECT_FALSE(BlockOneHidden(book->PageAt(0, 0)));
    EXPECT_EQ(section.CurrentPage(), 2);
}

TEST_F(SectionTest, MovingFromPageTwoToFiveResetsPageTwoOnly) {
    Build({ 6 });
    Section& section = book->SectionAt(0);
    SettleOn(section, 2);
    HideBlockOne(book->PageAt(0, 2));
    // Page 5 is hidden before it is reached. It stays hidden because the reset goes to the page
    // being left, not to the one arrived at.
    HideBlockOne(book->PageAt(0, 5));
    SettleOn(section, 5);
    EXPECT_FALSE(BlockOneHidden(book->PageAt(0, 2)));
    EXPECT_TRUE(BlockOneHidden(book->PageAt(0, 5)));
    EXPECT_EQ(section.CurrentPage(), 5);
}

TEST_F(SectionTest, SettingTheCurrentPageAgainResetsIt) {
    Build({ 3 });
    Section& section = book->SectionAt(0);
    section.SetCurrentPage(1);
    HideBlockOne(book->PageAt(0, 1));
    // The page being left and the new one are both page 1, so the call resets it without moving
    // on.
    section.SetCurrentPage(1);
    EXPECT_FALSE(BlockOneHidden(book->PageAt(0, 1)));
    // An index beyond the three pages is still recorded, and the call after it must cope with
    // having no such page.
    section.SetCurrentPage(7);
    EXPECT_EQ(section.CurrentPage(), 7);
    // There is no page 7 to reset.
    section.SetCurrentPage(0);
    EXPECT_EQ(section.CurrentPage(), 0);
}

TEST_F(SectionTest, EverySelectionChangeClosesThePlayer) {
    Build({ 3 });
    Section& section = book->SectionAt(0);
    book->Player().PlayClip(4);
    // Moves the clip off its beginning, as a position of 0 after closing would otherwise prove
    // nothing.
    book->audio.Advance(0.3);
    SettleOn(section, 1);
    EXPECT_FALSE(book->audio.IsPlaying());
    EXPECT_EQ(book->audio.Position(), 0);
    EXPECT_TRUE(book->Player().HideTurntable());
    SettleOn(section, 2);
    EXPECT_TRUE(book->Player().HideTurntable()) << "closing a closed player closes it again";
    EXPECT_FALSE(book->audio.IsPlaying());
}

TEST_F(SectionTest, OpenPageMovesTheCarouselOnlyBelowThePageCount) {
    Build({ 4 });
    Section& section = book->SectionAt(0);
    struct Case {
        int index;
        int selected;
    } cases[] = { { 3, 3 },
                  { 4, 3 },
                  { 9, 3 },
                  { 1, 1 },
                  { -1, 3 } /* passed on, wrapped by the carousel */ };
    for (const Case& c : cases) {
        section.OpenPage(c.index);
        EXPECT_EQ(Carousel(section).SelectedIndex(), c.selected) << "OpenPage(" << c.index << ")";
    }
}
