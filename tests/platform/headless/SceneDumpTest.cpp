/*
 * Builds small scenes by hand, dumps them to JSON and compares the values by key. The first test
 * covers the list of nodes, their components and the live state added through a callback; the
 * second covers the layout values and the run's settings. Both dump without running a frame, so
 * the layout must follow from the rectangles alone.
 */
#include "platform/headless/SceneDump.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SceneDump, ListsNodesFieldsReferencesAndLiveState) {
    ClassRegistry::Instance().Add<Graphic>("Graphic");
    ClassRegistry::Instance().Add<TextLabel>("TextLabel");
    // Registered for the type, not for one scene. It adds the "state" object beside the "fields"
    // that the component has of its own.
    SceneDump::AddLiveState<TextLabel>([](const TextLabel& label, Json& state) {
        state["text"] = label.Text();
        state["fontSize"] = label.FontSize();
    });
    Scene scene;
    scene.Root().Rect().SetSizeDelta({ 1080, 1920 });
    Node& title = scene.Root().AddChild("Title");
    // Anchors and pivot at the top left corner put the node at 0, 0 in the dump, whose rectangles
    // count y from the top although anchors count upwards.
    title.Rect().SetAnchorMin({ 0, 1 });
    title.Rect().SetAnchorMax({ 0, 1 });
    title.Rect().SetPivot({ 0, 1 });
    title.Rect().SetSizeDelta({ 300, 50 });
    auto& label = title.AddComponent<TextLabel>();
    label.SetText("Вопросы");
    title.AddChild("Hidden").SetActive(false);

    Json dump = SceneDump::Dump(scene, nullptr);

    const Json& nodes = dump["nodes"];
    // The root itself is not listed, and the inactive child is.
    ASSERT_EQ(nodes.size(), 2U);
    EXPECT_EQ(nodes[0]["path"], "/Title");
    EXPECT_EQ(nodes[0]["rect"], Json::parse("[0, 0, 300, 50]"));
    const Json& component = nodes[0]["components"][0];
    EXPECT_EQ(component["class"], "TextLabel");
    EXPECT_EQ(component["fields"]["text"], "Вопросы");
    // The font size is never set here, so this is the label's default.
    EXPECT_EQ(component["state"]["fontSize"], 36);
    EXPECT_EQ(nodes[1]["path"], "/Title/Hidden");
    EXPECT_EQ(nodes[1]["active"], false);
    EXPECT_EQ(nodes[1]["activeInScene"], false);
}

namespace {

// Compares with a tolerance because the scene holds floats. A failed ASSERT leaves only this
// helper, so the other keys are still checked.
void ExpectNear(const Json& actual, std::vector<double> expected, const char* key) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(actual.is_array()) << actual;
    ASSERT_EQ(actual.size(), expected.size()) << actual;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i].get<double>(), expected[i], 1e-4) << actual;
}

} // namespace

// Every value set differs from the others and from its default, so a key showing the
// wrong property (size for size delta, anchored for local position) is caught.
TEST(SceneDump, ShowsEachNodesLayoutRectangleAndTheRunsSettings) {
    Scene scene;
    scene.SetTargetFrameRate(90);
    scene.SetFixedTimeStep(0.025F);
    scene.SetIsAndroid(true);
    scene.Root().Rect().SetSizeDelta({ 1080, 1920 });
    Node& band = scene.Root().AddChild("Band");
    RectTransform& rect = band.Rect();
    rect.SetAnchorMin({ 0, 0.25F });
    rect.SetAnchorMax({ 1, 0.75F });
    // The pivot picks the reference point between the anchors: y 1 takes the upper one, 0.75 x
    // 1920 = 1440, which is 480 above the root's centre at 960.
    rect.SetPivot({ 0.5F, 1 });
    rect.SetSizeDelta({ -40, 10 });
    rect.SetAnchoredPosition({ 5, -7 });
    rect.SetLocalScale({ 2, 0.5F, 1 });
    // A quarter turn about z, so the dump's x, y, z, w end in the sine and cosine of 45 degrees,
    // 0.707107 both.
    rect.SetLocalRotation(Quat::AroundZ(3.14159265F / 2));

    Json dump = SceneDump::Dump(scene, nullptr);

    EXPECT_EQ(dump["settings"]["targetFrameRate"], 90);
    // 0.025F is not exactly the double 0.025.
    EXPECT_NEAR(dump["settings"]["fixedTimeStep"].get<double>(), 0.025, 1e-6);
    EXPECT_EQ(dump["settings"]["android"], true);
    const Json& node = dump["nodes"].at(0);
    ExpectNear(node["anchorMin"], { 0, 0.25 }, "anchorMin");
    ExpectNear(node["anchorMax"], { 1, 0.75 }, "anchorMax");
    ExpectNear(node["pivot"], { 0.5, 1 }, "pivot");
    ExpectNear(node["anchoredPosition"], { 5, -7 }, "anchoredPosition");
    // Stretched: the parent's share (1080 x 960) plus the size delta.
    ExpectNear(node["size"], { 1040, 970 }, "size");
    ExpectNear(node["sizeDelta"], { -40, 10 }, "sizeDelta");
    // From the root's pivot (its centre) to the anchors' reference point at (0, 480), then
    // the anchored position.
    ExpectNear(node["localPosition"], { 5, 473, 0 }, "localPosition");
    ExpectNear(node["localScale"], { 2, 0.5, 1 }, "localScale");
    ExpectNear(node["localRotation"], { 0, 0, 0.707107, 0.707107 }, "localRotation");
}
