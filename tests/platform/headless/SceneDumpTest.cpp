#include "platform/headless/SceneDump.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SceneDump, ListsNodesFieldsReferencesAndLiveState) {
    ClassRegistry::Instance().Add<Graphic>("Graphic");
    ClassRegistry::Instance().Add<TextLabel>("TextLabel");
    SceneDump::AddLiveState<TextLabel>([](const TextLabel& label, Json& state) {
        state["text"] = label.Text();
        state["fontSize"] = label.FontSize();
    });
    Scene scene;
    scene.Root().Rect().SetSizeDelta({ 1080, 1920 });
    Node& title = scene.Root().AddChild("Title");
    title.Rect().SetAnchorMin({ 0, 1 });
    title.Rect().SetAnchorMax({ 0, 1 });
    title.Rect().SetPivot({ 0, 1 });
    title.Rect().SetSizeDelta({ 300, 50 });
    auto& label = title.AddComponent<TextLabel>();
    label.SetText("Вопросы");
    title.AddChild("Hidden").SetActive(false);

    Json dump = SceneDump::Dump(scene, nullptr);

    const Json& nodes = dump["nodes"];
    ASSERT_EQ(nodes.size(), 2U);
    EXPECT_EQ(nodes[0]["path"], "/Title");
    EXPECT_EQ(nodes[0]["rect"], Json::parse("[0, 0, 300, 50]"));
    const Json& component = nodes[0]["components"][0];
    EXPECT_EQ(component["class"], "TextLabel");
    EXPECT_EQ(component["fields"]["text"], "Вопросы");
    EXPECT_EQ(component["state"]["fontSize"], 36);
    EXPECT_EQ(nodes[1]["path"], "/Title/Hidden");
    EXPECT_EQ(nodes[1]["active"], false);
    EXPECT_EQ(nodes[1]["activeInScene"], false);
}
