/*
 * Runs a snapping carousel on a stepped frame loop and checks its layout, its wrapped index and
 * the changes it reports. The scroll position is read as a fractional page number, while the
 * selected index comes from a counter that may lie outside the page range. Scrolling and
 * rearranging happen over frames, so tests step the loop before they read positions. Selection
 * changes are collected in order, which shows missing and repeated reports alike.
 */
#include "PointerTestScene.h"

#include "platform/ui/SnappingCarousel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A 400 × 600 carousel at (100, 100) whose content node holds the pages.
struct CarouselScene : PointerScene {
    Node* pages { nullptr };
    SnappingCarousel* carousel { nullptr };
    std::vector<int> changes;

    explicit CarouselScene(int count = 3) {
        Node& view = Box(scene.Root(), "Carousel", { 100, 100, 400, 600 });
        view.AddComponent<Mask>();
        pages = &Box(view, "Pages", { 0, 0, 400, 600 }, false);
        for (int i = 0; i < count; ++i)
            AddPage();
        carousel = &view.AddComponent<SnappingCarousel>();
        carousel->SetContent(pages);
        // The listener keeps this pointer, so the scene has to stay where it was built.
        carousel->OnSelectionChange().AddListener([this](int i) { changes.push_back(i); });
        // The first frame places the pages made above, so each test starts from a laid-out row.
        carousel->StartAutoArranging(*pages);
        Frames(1);
    }
    // The size is a placeholder that arranging replaces with the view's. The name uses the current
    // child count, so it can recur after a removal.
    Node& AddPage() { return Box(*pages, "Page" + std::to_string(pages->ChildCount()), { 0, 0, 10, 10 }); }
    Rect PageRect(int i) const { return pages->Child(i).Rect().CanvasRect(); }
};

} // namespace

TEST(Carousel, LaysOutTheCurrentChildrenSideBySide) {
    CarouselScene s;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.PageRect(i), (Rect { 100 + 400.0F * static_cast<float>(i), 100, 400, 600 })) << i;

    // Children added or removed later count from the next frame on.
    s.AddPage();
    s.Frames(1);
    EXPECT_EQ(s.carousel->ElementCount(), 4);
    // The fourth page starts at 100 + 3 · 400 = 1300.
    EXPECT_EQ(s.PageRect(3), (Rect { 1300, 100, 400, 600 }));
    s.scene.Destroy(s.pages->Child(0));
    s.Frames(1);
    EXPECT_EQ(s.carousel->ElementCount(), 3);
    // The former second page is now child 0 and has moved from x 500 to the view's left edge.
    EXPECT_EQ(s.PageRect(0), (Rect { 100, 100, 400, 600 }));
}

TEST(Carousel, ThePageShownStaysWhenPagesOrTheWidthChange) {
    CarouselScene s;
    s.pages->Rect().SetPivot({ 0.5F, 0 }); // the row now grows to both sides
    s.carousel->StartAutoArranging(*s.pages);
    s.carousel->ScrollToIndex(1);
    s.Frames(60);
    // Around a centred pivot, growing from 1200 to 1600 shifts the row's left edge by 200, half a
    // page, which the scroll position has to make up for within one frame.
    s.AddPage();
    s.Frames(1);
    EXPECT_NEAR(s.carousel->ShownPage(), 1, 1e-4);
    s.pages->Parent()->Rect().SetSizeDelta({ 500, 600 });
    s.Frames(1);
    EXPECT_NEAR(s.carousel->ShownPage(), 1, 1e-4);
    EXPECT_EQ(s.PageRect(1), (Rect { 100, 100, 500, 600 }));
    // The single entry comes from the scroll; a new page or width is no selection change.
    EXPECT_THAT(s.changes, ElementsAre(1));
}

TEST(Carousel, SelectedIndexWrapsTheCounterByFloatingModulo) {
    struct Case {
        int count;
        int counter;
        int selected;
    };
    // Negative counters tell this modulo from C++'s %: -7 with 3 pages gives -7 + 9 = 2, where %
    // would give -1.
    const Case cases[] = {
        { 3, 0, 0 },  { 3, 2, 2 },  { 3, 3, 0 },  { 3, 5, 2 },   { 3, -1, 2 }, { 3, -3, 0 },
        { 3, -4, 2 }, { 3, -7, 2 }, { 1, -5, 0 }, { 0, -2, -2 }, // no elements: the counter itself
        { 0, 7, 7 },
    };
    for (const Case& c : cases) {
        CarouselScene s(c.count);
        s.carousel->ScrollToIndex(c.counter);
        // Read without running a frame: the index follows the counter at once, not the animation.
        EXPECT_EQ(s.carousel->SelectedIndex(), c.selected) << c.count << " pages, counter " << c.counter;
    }
}

TEST(Carousel, ScrollToIndexAnimatesAndReportsEachChangeOnce) {
    CarouselScene s;
    s.carousel->ScrollToIndex(2);
    s.Frames(1);
    float midway = s.carousel->ShownPage();
    EXPECT_GT(midway, 0.1F);
    EXPECT_LT(midway, 1.9F);
    EXPECT_THAT(s.changes, IsEmpty());
    s.Frames(60);
    EXPECT_NEAR(s.carousel->ShownPage(), 2, 1e-3);
    // Frames after the arrival would reveal a change reported twice.
    s.Frames(30);
    EXPECT_THAT(s.changes, ElementsAre(2));

    s.carousel->ScrollToIndex(-1); // the same page: nothing moves, nothing to report
    s.Frames(30);
    EXPECT_THAT(s.changes, ElementsAre(2));
    s.carousel->ScrollToIndex(4); // wraps to 1
    s.Frames(60);
    EXPECT_NEAR(s.carousel->ShownPage(), 1, 1e-3);
    EXPECT_THAT(s.changes, ElementsAre(2, 1));
}

TEST(Carousel, SwipeSnapsToTheNearestPageOrTheNextWhenFast) {
    struct Case {
        const char* name;
        float dx;
        int frames;
        int holdFrames; // the finger rests this long before lifting
        int start;
        int settles;
    };
    // Half a page is 200 units, so slow swipes of 250 and 150 fall on either side of it. The fast
    // ones cover 160 in 4 frames, 40 a frame, and turn the page although they are short; resting
    // before the lift takes that speed away.
    const Case cases[] = {
        { "slow past half", -250, 30, 0, 0, 1 },
        { "slow short of half", -150, 30, 0, 0, 0 },
        { "fast and short", -160, 4, 0, 0, 1 },
        { "fast, then rests", -160, 4, 30, 0, 0 },
        { "fast back", 160, 4, 0, 2, 1 },
        { "fast past the last", -160, 4, 0, 2, 2 },
        { "pulled before the first", 200, 30, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        CarouselScene s;
        s.carousel->ScrollToIndex(c.start);
        s.Frames(60);
        // Scrolling to a start page other than 0 reports a change of its own, which must not count
        // for the swipe.
        s.changes.clear();

        // Pressed at the view's centre. The longest swipe ends at x 50, outside the view, and
        // still steers the row.
        s.pointer.Press({ 300, 400 }, PointerButton::Left);
        for (int i = 1; i <= c.frames; ++i) {
            s.pointer.Move({ 300 + c.dx * static_cast<float>(i) / static_cast<float>(c.frames), 400 });
            s.Frames(1);
        }
        s.Frames(c.holdFrames);
        float shownAtRelease = s.carousel->ShownPage();
        s.pointer.Release({ 300 + c.dx, 400 }, PointerButton::Left);
        s.Frames(90);

        EXPECT_NEAR(s.carousel->ShownPage(), c.settles, 1e-3) << c.name;
        EXPECT_EQ(s.carousel->SelectedIndex(), c.settles) << c.name;
        if (c.settles == c.start)
            EXPECT_THAT(s.changes, IsEmpty()) << c.name;
        else
            EXPECT_THAT(s.changes, ElementsAre(c.settles)) << c.name;
        if (c.dx > 0 && c.start == 0) {
            // Held back at the edge: shown past it, but by less than the finger moved.
            EXPECT_LT(shownAtRelease, -0.01F) << c.name;
            // The finger moved 200 of 400 units, so a row that followed it fully would show -0.5.
            EXPECT_GT(shownAtRelease, -0.5F) << c.name;
        }
    }
}
