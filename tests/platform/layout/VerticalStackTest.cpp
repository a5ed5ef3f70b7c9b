#include "platform/layout/VerticalStack.h"
#include "platform/layout/LayoutPass.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

namespace {

using engine::Node;
using engine::Rect;
using engine::VerticalStack;

// A column 400 wide and 1000 high whose top edge is at canvas y 1000.
class VerticalStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Root().Rect().SetSizeDelta({ 400, 1000 });
        column.Rect().SetAnchorMin({ 0, 0 });
        column.Rect().SetAnchorMax({ 1, 1 });
        column.Rect().SetSizeDelta({ 0, 0 });
        stack.SetPadding({ 10, 20, 30, 40 });
        stack.SetSpacing(5);
    }
    Node& Add(const char* name, float height) {
        Node& child = column.AddChild(name);
        child.Rect().SetSize({ 100, height });
        return child;
    }
    static float Top(const Node& node) { return node.Rect().CanvasRect().Top(); }

    engine::Scene scene;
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
    c.Rect().SetSize({ 100, 70 });
    engine::LayoutPass::Run(scene);

    EXPECT_EQ(Top(a), 1000 - 30);
    EXPECT_EQ(Top(b), 1000 - 30 - 100 - 5);
    EXPECT_EQ(Top(c), 1000 - 30 - 100 - 5 - 50 - 5);
    EXPECT_EQ(c.Rect().Size().y, 70);
    EXPECT_EQ(stack.ContentHeight(), 30 + 100 + 5 + 50 + 5 + 70 + 40);

    // A block that collapses or goes inactive pulls up what follows it.
    b.Rect().SetSize({ 100, 10 });
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(Top(c), 1000 - 30 - 100 - 5 - 10 - 5);
    b.SetActive(false);
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(Top(c), 1000 - 30 - 100 - 5);
}

TEST_F(VerticalStackTest, StretchesChildrenBetweenThePadding) {
    Node& a = Add("A", 100);
    a.Rect().SetPivot({ 0.2F, 0.7F });
    stack.SetControlChildWidth(true);
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(a.Rect().CanvasRect(), (Rect { 10, 1000 - 30 - 100, 400 - 10 - 20, 100 }));
}

TEST_F(VerticalStackTest, NestedStacksFitLabelsAndReflow) {
    stack.SetControlChildWidth(true);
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

    label.SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(inner.Rect().Size().y, 50);
    EXPECT_EQ(Top(after), 1000 - 30 - 50 - 5);
}

TEST_F(VerticalStackTest, InactiveOrDisabledStacksLeaveTheirChildren) {
    Node& a = Add("A", 100);
    a.Rect().SetAnchoredPosition({ 0, 123 });
    column.SetActive(false);
    engine::LayoutPass::Run(scene);
    EXPECT_EQ(a.Rect().AnchoredPosition().y, 123);
}

} // namespace
