/*
 * Checks where a VerticalStack puts the children of a column, and when the layout that does so
 * runs. The fixture builds a scene whose column fills the root, the tests add children of known
 * height, and LayoutPass::Run(scene) has to follow each change before positions are read. Expected
 * values are written as sums of padding, heights and spacing, so that each term can be matched to
 * a child. The last test drives FrameLayoutPass instead, using the full pass as the judge of
 * whether anything was left undone.
 */
#include "platform/layout/VerticalStack.h"
#include "platform/layout/LayoutPass.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace {

using engine::Node;
using engine::Rect;
using engine::VerticalStack;

// A column 400 wide and 1000 high whose top edge is at canvas y 1000.
class VerticalStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Root().Rect().SetSizeDelta({ 400, 1000 });
        // Anchors at opposite corners with a zero size delta make the column take the root's whole
        // rectangle, so resizing the root later resizes the column too.
        column.Rect().SetAnchorMin({ 0, 0 });
        column.Rect().SetAnchorMax({ 1, 1 });
        column.Rect().SetSizeDelta({ 0, 0 });
        // The order is left, right, top, bottom: the expectations below use 10 and 20 across, 30
        // above the first child and 40 under the last.
        stack.SetPadding({ 10, 20, 30, 40 });
        stack.SetSpacing(5);
    }
    Node& Add(const char* name, float height) {
        Node& child = column.AddChild(name);
        child.Rect().SetSize({ 100, height });
        return child;
    }
    // Canvas y grows upwards, so a child further down the stack has a smaller top.
    static float Top(const Node& node) { return node.Rect().CanvasRect().Top(); }

    engine::Scene scene;
    // Members are initialised in the order they are declared: the column needs the scene, and the
    // stack needs the column.
    Node& column { scene.Root().AddChild("Column") };
    VerticalStack& stack { column.AddComponent<VerticalStack>() };
};

TEST_F(VerticalStackTest, PlacesActiveChildrenFromTheTop) {
    Node& a = Add("A", 100);
    Node& b = Add("B", 50);
    Node& c = Add("C", 70);
    // Pivots and anchors of their own do not change where the stack puts them.
    b.Rect().SetPivot({ 0.5F, 0 });
    c.Rect().SetAnchorMin({ 0, 0 });
    // The height is set again once the anchor has changed, so the 70 expected below is measured
    // under the new anchors.
    c.Rect().SetSize({ 100, 70 });
    engine::LayoutPass::Run(scene);

    EXPECT_EQ(Top(a), 1000 - 30);
    EXPECT_EQ(Top(b), 1000 - 30 - 100 - 5);
    EXPECT_EQ(Top(c), 1000 - 30 - 100 - 5 - 50 - 5);
    EXPECT_EQ(c.Rect().Size().y, 70);
    // The sum is 300: spacing counts only between children, two gaps for three of them, and both
    // vertical paddings are included.
    EXPECT_EQ(stack.ContentHeight(), 30 + 100 + 5 + 50 + 5 + 70 + 40);

    // A block that collapses or goes inactive pulls up what follows it.
    b.Rect().SetSize({ 100, 10 });
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(Top(c), 1000 - 30 - 100 - 5 - 10 - 5);
    b.SetActive(false);
    engine::LayoutPass::Run(scene);
    // An inactive child gives up its spacing as well as its height: c rises from 850 to 865, by
    // the 10 of b and one gap of 5.
    EXPECT_EQ(Top(c), 1000 - 30 - 100 - 5);
}

TEST_F(VerticalStackTest, StretchesChildrenBetweenThePadding) {
    Node& a = Add("A", 100);
    a.Rect().SetPivot({ 0.2F, 0.7F });
    stack.SetControlChildWidth(true);
    engine::LayoutPass::Run(scene);
    // The rectangle is x, bottom, width, height, here 10, 870, 370, 100. The uneven pivot set
    // above must not shift it.
    EXPECT_EQ(a.Rect().CanvasRect(), (Rect { 10, 1000 - 30 - 100, 400 - 10 - 20, 100 }));
}

TEST_F(VerticalStackTest, NestedStacksFitLabelsAndReflow) {
    stack.SetControlChildWidth(true);
    // The zero height is only a start; fitting its own height makes the inner stack as tall as its
    // label.
    Node& inner = Add("Inner", 0);
    auto& innerStack = inner.AddComponent<VerticalStack>();
    innerStack.SetControlChildWidth(true);
    innerStack.SetFitLabelHeights(true);
    innerStack.SetFitOwnHeight(true);
    Node& text = inner.AddChild("Text");
    auto& label = text.AddComponent<engine::TextLabel>();
    label.SetFontSize(20); // 10 per cluster, lines 25 apart
    label.SetText("aaaa bbbb cccc dddd");
    Node& after = Add("After", 60);

    // The column is 370 wide, so the label fits on one line; the inner stack learns its
    // width from the column in the same pass.
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(text.Rect().Size().x, 370);
    EXPECT_EQ(inner.Rect().Size().y, 25);
    EXPECT_EQ(Top(after), 1000 - 30 - 25 - 5);

    // At 10 per cluster the 19 clusters of the first text took 190 of the 370 available. These 39
    // need 390, so the label wraps to a second line and grows from 25 to 50.
    label.SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(inner.Rect().Size().y, 50);
    EXPECT_EQ(Top(after), 1000 - 30 - 50 - 5);
}

TEST_F(VerticalStackTest, InactiveOrDisabledStacksLeaveTheirChildren) {
    Node& a = Add("A", 100);
    // An arbitrary offset, which shows whether the pass has placed the child.
    a.Rect().SetAnchoredPosition({ 0, 123 });
    column.SetActive(false);
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(a.Rect().AnchoredPosition().y, 123);
}

// The frame's pass skips a settled tree and runs after anything it reads changed: after
// each change below, a full pass must find nothing left to move.
TEST_F(VerticalStackTest, TheFramePassRunsAfterEveryChangeItReadsAndOnlyThen) {
    stack.SetControlChildWidth(true);
    Node& inner = Add("Inner", 0);
    auto& innerStack = inner.AddComponent<VerticalStack>();
    innerStack.SetControlChildWidth(true);
    innerStack.SetFitLabelHeights(true);
    innerStack.SetFitOwnHeight(true);
    auto& label = inner.AddChild("Text").AddComponent<engine::TextLabel>();
    label.SetFontSize(20);
    label.SetText("aaaa bbbb");
    Node& middle = Add("Middle", 60);
    Add("After", 60);

    // Twice as tall lines as the approximation: what fonts installed later would change.
    struct TallLines final : engine::FontMeasure {
        // Size 20 gives 50 instead of 25. Widths stay those of the approximation, so lines break
        // at the same places and only their height differs.
        int LineSkip(engine::FontStyle, int size) override { return size * 5 / 2; }
        int TextWidth(engine::FontStyle style, int size, std::string_view text) override {
            return approximate.TextWidth(style, size, text);
        }
        engine::ApproximateFontMeasure approximate;
    };
    auto tallLines = std::make_shared<TallLines>();

    engine::FrameLayoutPass pass;
    // Gives the frame's pass two runs to come to rest, then takes the change count and runs the
    // full pass. If that still moves something, the count rises and the named change is reported.
    auto settled = [&](const char* change) {
        pass.Run(scene);
        pass.Run(scene);
        std::uint64_t before = engine::SceneChanges::Count();
        engine::LayoutPass::Run(scene);
        EXPECT_EQ(engine::SceneChanges::Count(), before) << "after " << change;
    };
    settled("building");
    // At this point the height is 30 + 25 + 5 + 60 + 5 + 60 + 40 = 225.
    float height = stack.ContentHeight();
    long runs = pass.Runs();
    for (int i = 0; i < 3; ++i)
        pass.Run(scene);
    EXPECT_EQ(pass.Runs(), runs);
    EXPECT_EQ(stack.ContentHeight(), height);

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes build on one another and must stay in this order: the child destroyed is the one
    // added before it, and the one activated was deactivated just before. Each must also alter the
    // content height; the spacing, for instance, adds 7 to each of two gaps, 14 in all.
    const Change changes[] = {
        { "a longer text", [&] { label.SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh"); } },
        { "a larger font", [&] { label.SetFontSize(30); } },
        { "a child resized",
          [&] {
              middle.Rect().SetSize({ 100, 90 });
          } },
        { "a child deactivated", [&] { middle.SetActive(false); } },
        { "a child activated", [&] { middle.SetActive(true); } },
        { "a child added", [&] { Add("Added", 40); } },
        { "a child destroyed", [&] { scene.Destroy(*column.Find("Added")); } },
        { "the spacing", [&] { stack.SetSpacing(12); } },
        { "the padding",
          [&] {
              // The top gains 60 and the bottom loses 40, so the content height still changes, by
              // 20.
              stack.SetPadding({ 0, 0, 90, 0 });
          } },
        { "the window narrower",
          [&] {
              scene.Root().Rect().SetSizeDelta({ 120, 1000 });
          } },
        { "other fonts", [&] { engine::TextLabel::SetFontMeasure(scene, tallLines); } },
    };
    for (const Change& change : changes) {
        height = stack.ContentHeight();
        runs = pass.Runs();
        change.apply();
        settled(change.name);
        // Both checks are needed: the run count shows that the pass noticed the change, the height
        // that the change really affected the layout.
        EXPECT_GT(pass.Runs(), runs) << change.name;
        EXPECT_NE(stack.ContentHeight(), height) << change.name;
    }
}

} // namespace
