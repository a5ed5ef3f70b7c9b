/*
 * Checks when a button raises its click event and that a scene description can bind control events
 * to operations of another component. The first test sends taps through the pointer; the second
 * loads JSON and raises the events from code, so no pointer takes part. Target is the receiving
 * end, and its two fields show which operation ran and with what argument.
 */
#include "PointerTestScene.h"

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(Button, ClickRaisesItsEventOnlyForALeftTapWhileInteractable) {
    PointerScene s;
    auto& button = Box(s.scene.Root(), "Button", { 100, 100, 200, 100 }).AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    // Tap runs no frame, so the click must already be raised when Release returns.
    s.Tap({ 150, 150 });
    EXPECT_EQ(clicks, 1);
    s.Tap({ 150, 150 }, PointerButton::Right);
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    s.Tap({ 150, 150 });
    EXPECT_EQ(clicks, 1);
}

namespace {

class Target : public Component {
public:
    int clicks { 0 };
    // Starts at a value no binding here passes, so a call of Take shows.
    float lastValue { -1 };
    void Count() { ++clicks; }
    void Take(float value) { lastValue = value; }
    static void Describe(ClassTable<Target>& table) {
        // These names must match the "operation" strings in the description below.
        table.Operation("Count", &Target::Count).Operation("Take", &Target::Take);
    }
};

} // namespace

// The controls' scene fields by their description names, with bindings to another component.
TEST(Button, DescriptionBindsClicksAndSliderChangesToOperations) {
    RegisterControlClasses();
    ClassRegistry::Instance().Add<Target>("Target");
    PointerScene s;
    SceneLoader::Load(s.scene, Json::parse(R"({ "nodes": [
        { "name": "T", "components": [ { "class": "Target" } ] },
        { "name": "B", "components": [ { "class": "Button",
            "onClick": [ { "target": "/T:Target", "operation": "Count" } ] } ] },
        { "name": "S", "children": [ { "name": "Handle" } ], "components": [ { "class": "Slider", "value": 0.5,
            "handleRect": "/S/Handle",
            "onValueChanged": [ { "target": "/T:Target", "operation": "Take", "argument": 0.25 } ] } ] }
    ] })"),
                      "controls.json");
    auto* target = s.scene.Root().Find("T")->GetComponent<Target>();
    s.scene.Root().Find("B")->GetComponent<Button>()->OnClick().Invoke();
    auto* slider = s.scene.Root().Find("S")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->Value(), 0.5F);
    EXPECT_EQ(slider->HandleRect(), s.scene.Root().Find("S/Handle"));
    // The value has to change, here from 0.5 to 0.75, for the binding to be tried.
    slider->SetValue(0.75F);
    EXPECT_EQ(target->clicks, 1);
    EXPECT_FLOAT_EQ(target->lastValue, 0.25F); // a binding passes its own argument
}
