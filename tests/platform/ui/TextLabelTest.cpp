/*
 * Checks a text label's preferred height, the caching of its layout and its loading from scene
 * JSON. Each test gets a fresh scene holding one label on a node of 100 × 50, so size, text and
 * layout count never carry over. The height and caching tests drive that label through its setters
 * and then ask for its preferred height, which brings the layout up to date. The loading test
 * reads a second label from JSON instead.
 */
#include "platform/ui/TextLabel.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

namespace {

using engine::TextLabel;

class TextLabelTest : public ::testing::Test {
protected:
    // The loading test names its component by class string, so the classes are registered once,
    // before the first test runs.
    static void SetUpTestSuite() {
        engine::ClassRegistry::Instance().Add<engine::Graphic>("Graphic");
        engine::ClassRegistry::Instance().Add<TextLabel>("TextLabel");
    }
    void SetUp() override { node.Rect().SetSize({ 100, 50 }); }

    engine::Scene scene;
    // Members initialise in declaration order: the scene must precede the node it owns, and the
    // node its label.
    engine::Node& node { scene.Root().AddChild("Label") };
    TextLabel& label { node.AddComponent<TextLabel>() };
};

// The approximate fonts make every cluster half the size wide and lines 1.25 sizes apart.
TEST_F(TextLabelTest, PreferredHeightFollowsTextAndWidth) {
    label.SetFontSize(20);
    label.SetText("aaaa bbbb cccc");
    // At size 20 a cluster is 10 wide: "aaaa bbbb" takes 90 of 100, and adding " cccc" would need
    // 140, hence two lines. At width 50 each 40 wide word stands alone.
    EXPECT_EQ(label.PreferredHeight(), 2 * 25);
    node.Rect().SetSize({ 50, 50 });
    EXPECT_EQ(label.PreferredHeight(), 3 * 25);
    label.SetText("");
    EXPECT_EQ(label.PreferredHeight(), 0);
}

TEST_F(TextLabelTest, LaysOutAgainOnlyWhenItsInputsChange) {
    label.SetText("Ма\u0301ьрша дог1ийла");
    label.PreferredHeight();
    // Read after a first layout, so the count is a settled baseline.
    unsigned count = label.LayoutCount();

    label.SetText("Ма\u0301ьрша дог1ийла");
    label.SetFontSize(label.FontSize());
    label.SetColor(engine::Color::FromBytes(1, 2, 3));
    label.SetAlignment(TextLabel::Alignment::MiddleCenter);
    label.PreferredHeight();
    label.Layout();
    EXPECT_EQ(label.LayoutCount(), count);

    label.SetText("other");
    label.PreferredHeight();
    // Raising the expected count at each step demands exactly one new layout per change.
    EXPECT_EQ(label.LayoutCount(), ++count);
    label.SetFontSize(50);
    label.PreferredHeight();
    EXPECT_EQ(label.LayoutCount(), ++count);
    label.SetStyle(engine::FontStyle::Bold);
    label.PreferredHeight();
    EXPECT_EQ(label.LayoutCount(), ++count);
    node.Rect().SetSize({ 70, 50 });
    label.PreferredHeight();
    EXPECT_EQ(label.LayoutCount(), ++count);
    auto other = std::make_shared<engine::ApproximateFontMeasure>();
    TextLabel::SetFontMeasure(scene, other);
    label.PreferredHeight();
    EXPECT_EQ(label.LayoutCount(), ++count);
    // The same fonts again change nothing; fonts that are gone fall back to the approximation.
    TextLabel::SetFontMeasure(scene, other);
    label.PreferredHeight();
    EXPECT_EQ(label.LayoutCount(), count);
}

TEST_F(TextLabelTest, SceneFieldsIncludeAlignmentByName) {
    engine::SceneLoader::Load(scene, engine::Json::parse(R"({ "nodes": [ { "name": "Title", "components": [
        { "class": "TextLabel", "text": "Г1алг1ай", "fontSize": 48, "alignment": "LowerRight", "bold": true,
          "maskable": false } ] } ] })"),
                              "test.json");
    const auto& title = *scene.Root().Find("Title")->GetComponent<TextLabel>();
    EXPECT_EQ(title.Text(), "Г1алг1ай");
    EXPECT_EQ(title.FontSize(), 48);
    EXPECT_EQ(title.GetAlignment(), TextLabel::Alignment::LowerRight);
    EXPECT_EQ(title.Style(), engine::FontStyle::Bold);
    EXPECT_FALSE(title.Maskable());

    // The JSON itself is well formed; "Centre" names no alignment, and loading must reject it
    // rather than pick a default.
    EXPECT_THROW(engine::SceneLoader::Load(scene, engine::Json::parse(R"({ "nodes": [ { "name": "Bad",
        "components": [ { "class": "TextLabel", "alignment": "Centre" } ] } ] })"),
                                           "test.json"),
                 engine::SceneError);
}

} // namespace
