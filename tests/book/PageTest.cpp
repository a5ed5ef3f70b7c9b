/*
 * Checks one page of the book at a time: its text blocks, the toggles that hide them, the scroll
 * content, the header strip and the save and menu buttons. The fixture starts a book of two
 * sections, switches it to Ingush and runs one frame, so pages are already started and measured
 * when a test begins. Some results appear at once, while others wait for the page to be enabled
 * again or for a frame to run, and the tests mark that difference by calling Reenable or Frame.
 * Two tests create an extra page from the template, because they need to act before its start has
 * run.
 */
#include "tests/book/BookScene.h"

#include "platform/scene/Node.h"

#include <gtest/gtest.h>

using Languages = Translator::Languages;
using engine::Quat;
using engine::Vec2;

namespace {

class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        book.Start();
        book.SwitchLanguage(Languages::Ingush);
        book.Frame();
    }

    // The at() call turns a bad index into an exception that fails the test instead of undefined
    // behaviour.
    static Block& BlockOf(Page& page, int i) { return *page.Blocks().at(static_cast<std::size_t>(i)); }
    static HideButton& ToggleOf(Page& page, int i) {
        return *page.HideButtons().at(static_cast<std::size_t>(i));
    }
    static float Height(Block& block) { return block.Owner().Rect().SizeDelta().y; }
    // Turning the page off and on runs its enable step again, which is where the translation block
    // and its toggle are shown or hidden.
    static void Reenable(Page& page) {
        page.Owner().SetActive(false);
        page.Owner().SetActive(true);
    }
    static engine::Node& Content(Page& page) { return BookScene::Child(page, "Content"); }

    // Three pages and then four, so section 0 has texts 0 to 2 and section 1 has texts 3 to 6.
    BookScene book { { 3, 4 } };
};

} // namespace

TEST_F(PageTest, StartPointsBlocksFromIndexOneAndTheArabicElementAtThePageText) {
    Page& page = book.PageAt(1, 2);
    // Three pages in section 0 plus index 2 in section 1 gives text 5.
    ASSERT_EQ(page.TextsID(), 5);
    EXPECT_EQ(BlockOf(page, 0).Text()->ID(), 0) << "block 0 is not the page's text";
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(BlockOf(page, i).Text()->ID(), 5) << "block " << i;
    EXPECT_EQ(BookScene::Child(page, "Content/Arabic").GetComponent<ArabicTextBlock>()->TextID(), 5);
    EXPECT_EQ(BlockOf(page, 1).Text()->TextBox()->Text(),
              BookScene::Cell(Translator::BlockType::Transcription, Languages::Ingush, 5));
}

TEST_F(PageTest, BlocksAreMeasuredWithTheirNewTextKeepingTheirWidth) {
    Page& page = book.PageAt(0, 1);
    for (int i = 1; i < 4; ++i) {
        Block& block = BlockOf(page, i);
        // The preferred height comes from the text box itself, so the test holds whatever the
        // length of the text. It must be above zero, or the size checks would prove little.
        float preferred = block.Text()->TextBox()->PreferredHeight();
        ASSERT_GT(preferred, 0);
        EXPECT_EQ(block.Owner().Rect().SizeDelta(), (Vec2 { 800, preferred })) << "block " << i;
        EXPECT_EQ(block.StartSize(), (Vec2 { 800, preferred }));
        // The final size is the collapse target: same width, no height.
        EXPECT_EQ(block.FinalSize(), (Vec2 { 800, 0 }));
        EXPECT_TRUE(block.Text()->TextBox()->Maskable()) << "clipping is back on after the measure";
    }
}

TEST_F(PageTest, TranslationBlockAndToggleFollowTheEffectiveLanguageAtEachEnable) {
    struct Case {
        Languages saved;
        Languages current;
        bool shown;
    } cases[] = {
        { Languages::Russian, Languages::Ingush, false },  { Languages::Russian, Languages::Chechen, false },
        { Languages::Russian, Languages::Russian, false }, { Languages::Null, Languages::Russian, false },
        { Languages::Null, Languages::Chechen, true },     { Languages::Chechen, Languages::Russian, true },
        { Languages::Ingush, Languages::Russian, true },
    };
    Page& page = book.PageAt(0, 0);
    for (const Case& c : cases) {
        page.SetSavedLanguage(c.saved);
        book.SwitchLanguage(c.current);
        // Needed because a language switch alone does not change which blocks are active.
        Reenable(page);
        EXPECT_EQ(BlockOf(page, 2).Owner().ActiveSelf(), c.shown)
            << "saved " << static_cast<int>(c.saved) << ", current " << static_cast<int>(c.current);
        EXPECT_EQ(ToggleOf(page, 2).Owner().ActiveSelf(), c.shown);
    }
}

TEST_F(PageTest, SwitchingLanguageWaitsForTheNextEnableToHideTheTranslation) {
    Page& page = book.PageAt(0, 0);
    book.SwitchLanguage(Languages::Russian);
    // Still active from the Ingush start, although the page's texts have already changed to
    // Russian.
    EXPECT_TRUE(BlockOf(page, 2).Owner().ActiveSelf());
    EXPECT_TRUE(ToggleOf(page, 2).Owner().ActiveSelf());
    EXPECT_EQ(BlockOf(page, 1).Text()->TextBox()->Text(),
              BookScene::Cell(Translator::BlockType::Transcription, Languages::Russian, 0))
        << "the texts are re-rendered at once";
    Reenable(page);
    EXPECT_FALSE(BlockOf(page, 2).Owner().ActiveSelf());
    EXPECT_FALSE(ToggleOf(page, 2).Owner().ActiveSelf());
}

TEST_F(PageTest, ContentHeightIs290PlusTheActiveChildrenAndItsWidthTheScale) {
    Page& page = book.PageAt(0, 0);
    engine::Node& content = Content(page);
    // A fixed 290 is the base, and inactive children add nothing to it.
    float expected = 290;
    for (int i = 0; i < content.ChildCount(); ++i) {
        if (content.Child(i).ActiveSelf())
            expected += content.Child(i).Rect().Size().y;
    }
    page.UpdateScrollContentSize();
    // The width is the content's x scale and not a length in pixels: 1 here and 2.5 after the
    // scale is changed below.
    EXPECT_EQ(content.Rect().SizeDelta(), (Vec2 { 1, expected }));

    // With no active child left, the height must fall back to the bare 290.
    for (int i = 0; i < content.ChildCount(); ++i)
        content.Child(i).SetActive(false);
    content.Rect().SetLocalScale({ 2.5F, 1, 1 });
    page.UpdateScrollContentSize();
    EXPECT_EQ(content.Rect().SizeDelta(), (Vec2 { 2.5F, 290 }));
}

TEST_F(PageTest, ResetExpandsOnlyHiddenBlocksFromIndexOneAndFlipsOnlyTheirToggles) {
    Page& page = book.PageAt(0, 1);
    // A block and its toggle keep separate states, so both have to be flipped to look like a block
    // the reader has hidden.
    for (int i : { 0, 1, 3 }) {
        page.HideOrUnhideBlock(&BlockOf(page, i));
        ToggleOf(page, i).HideAndUnhideText();
    }
    // A toggle flipped without its block stays as it is.
    ToggleOf(page, 2).HideAndUnhideText();
    // Moves the content away from the origin, so that the reset has a scroll position to undo.
    Content(page).Rect().SetLocalPosition({ 0, 640, 0 });

    page.ResetPage();

    EXPECT_TRUE(BlockOf(page, 0).Hidden()) << "block 0 is never expanded";
    EXPECT_TRUE(ToggleOf(page, 0).TextHidden());
    for (int i : { 1, 3 }) {
        EXPECT_FALSE(BlockOf(page, i).Hidden()) << "block " << i;
        // The reset only starts the expansion. Hidden turns false at once, while the height still
        // has to grow over the following frames.
        EXPECT_TRUE(BlockOf(page, i).Expanding());
        EXPECT_FALSE(BlockOf(page, i).Collapsing());
        EXPECT_FALSE(ToggleOf(page, i).TextHidden());
        EXPECT_TRUE(ToggleOf(page, i).LineHiding());
    }
    EXPECT_FALSE(BlockOf(page, 2).Hidden());
    EXPECT_TRUE(ToggleOf(page, 2).TextHidden()) << "block 2 was not hidden, so its toggle is left alone";
    EXPECT_EQ(Content(page).Rect().LocalPosition(), (engine::Vec3 { 0, 0, 0 }));
}

TEST_F(PageTest, HidingAnInactiveBlockActivatesAndMeasuresItFirst) {
    Page& page = book.PageAt(0, 0);
    Block& block = BlockOf(page, 1);
    block.DisableBlock();
    EXPECT_FALSE(block.Owner().ActiveSelf());
    EXPECT_EQ(block.Owner().GetComponent<engine::Image>()->FillAmount(), 1);
    // A wrong height on purpose. Finding the preferred height afterwards proves that the block was
    // measured again and did not start collapsing from 3.
    block.Owner().Rect().SetSizeDelta({ 800, 3 });

    page.HideOrUnhideBlock(&block);

    EXPECT_TRUE(block.Owner().ActiveSelf());
    // No frame has run since the call, so the collapse has not yet taken anything off the height.
    EXPECT_EQ(Height(block), block.Text()->TextBox()->PreferredHeight()) << "measured at full height";
    EXPECT_TRUE(block.Hidden());
    EXPECT_TRUE(block.Collapsing());
}

TEST_F(PageTest, CollapseAndExpansionCoverAFixedShareOfTheRestEachFrame) {
    struct Case {
        float fixedStep;
        float collapseShare;
        // The shares are 5 and 2 times the fixed step, capped at 1. A step of 0.02 gives 0.1 and
        // 0.04, while 0.5 would give 2.5 and 1, so both moves end in one frame.
        float expandShare;
    } cases[] = { { 0.02F, 0.1F, 0.04F }, { 0.1F, 0.5F, 0.2F }, { 0.5F, 1.0F, 1.0F } };
    Page& page = book.PageAt(0, 2);
    Block& block = BlockOf(page, 3);
    for (const Case& c : cases) {
        book.scene->SetFixedTimeStep(c.fixedStep);
        float full = block.StartSize().y;
        // The case before may have left the block partly collapsed, so each case begins again at
        // full height.
        block.Owner().Rect().SetSizeDelta({ 800, full });

        block.SetHidden(true);
        book.Frame();
        EXPECT_NEAR(Height(block), full * (1 - c.collapseShare), 1e-3) << "step " << c.fixedStep;
        EXPECT_EQ(block.Owner().Rect().SizeDelta().x, 800);
        // A share of 1 reaches the target in one frame, and the flag then drops. A smaller share
        // leaves the move running.
        EXPECT_EQ(block.Collapsing(), c.collapseShare < 1);

        float collapsed = Height(block);
        block.SetHidden(false);
        book.Frame();
        // Expansion covers a share of the gap still left, not of the full height. At step 0.02 a
        // block of height 100 collapses to 90 and then grows by 0.04 of the missing 10, to 90.4.
        EXPECT_NEAR(Height(block), collapsed + (full - collapsed) * c.expandShare, 1e-3)
            << "step " << c.fixedStep;
        EXPECT_EQ(block.Expanding(), c.expandShare < 1);
    }
}

TEST_F(PageTest, ToggleFillsBySmoothstepAndTurnsByThePlainShare) {
    Page& page = book.PageAt(0, 0);
    HideButton& toggle = ToggleOf(page, 1);
    auto& line = *BookScene::Child(page, "Content/T1/Line").GetComponent<engine::Image>();
    engine::RectTransform& triangle = BookScene::Child(page, "Content/T1/Triangle").Rect();
    EXPECT_EQ(toggle.StartRotation(), Quat {});
    // This quaternion is half a turn about the z axis.
    EXPECT_EQ(toggle.FinalRotation(), (Quat { 0, 0, 1, 0 }));

    toggle.HideAndUnhideText();
    EXPECT_TRUE(toggle.TextHidden());
    EXPECT_TRUE(toggle.LineShowing());
    EXPECT_FALSE(toggle.LineHiding());
    book.Frame();
    // s = 0.02 × 5 = 0.1; h = s²(3 − 2s) = 0.028.
    EXPECT_NEAR(line.FillAmount(), 0.028F, 1e-6);
    // The triangle uses s = 0.1 itself, without the smoothing applied to the line, so the two move
    // at different rates.
    Quat turned = engine::Nlerp(Quat {}, Quat { 0, 0, 1, 0 }, 0.1F);
    EXPECT_NEAR(triangle.Rotation().z, turned.z, 1e-6);
    EXPECT_NEAR(triangle.Rotation().w, turned.w, 1e-6);

    // Each frame covers 0.028 of what is left, so after 401 frames about 0.972^401 of the line,
    // near 0.00001, is still unfilled. The fill approaches 1, which is why the check is a bound
    // and not an equality.
    book.Frame(400);
    EXPECT_GT(line.FillAmount(), 0.999F);
    // A quaternion and its negative are the same rotation, so the sign is dropped before
    // comparing.
    EXPECT_NEAR(std::abs(triangle.Rotation().z), 1, 1e-3) << "half a turn";

    toggle.HideAndUnhideText();
    EXPECT_FALSE(toggle.TextHidden());
    EXPECT_TRUE(toggle.LineHiding());
    float before = line.FillAmount();
    book.Frame();
    // Hiding takes the same smoothed share off the current fill, so the line shrinks from where it
    // stood.
    EXPECT_NEAR(line.FillAmount(), before * (1 - 0.028F), 1e-5);
    book.Frame(400);
    EXPECT_LT(line.FillAmount(), 1e-3F);
    EXPECT_NEAR(std::abs(triangle.Rotation().w), 1, 1e-3) << "turned back";
}

TEST_F(PageTest, OriginalitySetsTheSaveButtonPicture) {
    Page& page = book.PageAt(0, 0);
    EXPECT_EQ(BookScene::SaveSpriteOf(page), "10x10.png");
    // The picture changes within the call, so no frame is needed before reading it.
    page.SetOriginality(Page::PageType::copy);
    EXPECT_EQ(BookScene::SaveSpriteOf(page), "20x20.png");
    page.SetOriginality(Page::PageType::original);
    EXPECT_EQ(BookScene::SaveSpriteOf(page), "10x10.png");
}

TEST_F(PageTest, HeaderStripShowsAtStartOnlyWhenTheHeaderWasRead) {
    // The header of this page was not read before its start, so the strip was switched off there.
    EXPECT_FALSE(BookScene::Child(book.PageAt(0, 0), "Header").ActiveSelf());
    engine::Node& node =
        book.scene->Instantiate(*book.scene->FindTemplate("Page"), book.At("Canvas/Elsewhere"));
    Page& page = *node.GetComponent<Page>();
    EXPECT_TRUE(BookScene::Child(page, "Header").ActiveSelf()) << "the template's own state until start";
    (void)page.Header();
    EXPECT_TRUE(page.HeaderChanged());
    book.Frame();
    EXPECT_TRUE(BookScene::Child(page, "Header").ActiveSelf());
}

TEST_F(PageTest, SavedLanguageReachesBlocksFromIndexOneWithoutRendering) {
    Page& page = book.PageAt(0, 1);
    std::vector<std::string> before = BookScene::BlockTexts(page);
    page.SetSavedLanguage(Languages::Chechen);
    EXPECT_EQ(BlockOf(page, 0).Text()->SavedLanguage(), Languages::Null);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(BlockOf(page, i).Text()->SavedLanguage(), Languages::Chechen);
    EXPECT_EQ(BookScene::BlockTexts(page), before) << "nothing re-rendered yet";
    // The switch triggers the rendering that SetSavedLanguage left undone. The saved Chechen takes
    // precedence over the new Russian, so block 1 shows the Chechen text.
    book.SwitchLanguage(Languages::Russian);
    EXPECT_EQ(BlockOf(page, 1).Text()->TextBox()->Text(),
              BookScene::Cell(Translator::BlockType::Transcription, Languages::Chechen, 1));
}

TEST_F(PageTest, ToMenuHandlerIsChosenByOriginalityAtStart) {
    engine::Node& node =
        book.scene->Instantiate(*book.scene->FindTemplate("Page"), book.At("Canvas/Elsewhere"));
    Page& page = *node.GetComponent<Page>();
    // Set before the frame that runs the page's start, where the handler is picked. Going back to
    // original afterwards no longer changes it.
    page.SetOriginality(Page::PageType::copy);
    book.Frame();
    page.SetOriginality(Page::PageType::original);
    // Leaves only chapter 2 active, so that the chapter found active below was opened by the
    // button.
    book.Controller().OpenChapter(2, true);
    BookScene::PressToMenu(page);
    EXPECT_TRUE(book.Chapter(0).ActiveSelf()) << "a copy's way back leads to chapter 0";
    EXPECT_FALSE(book.Chapter(1).ActiveSelf());
}
