#include "PointerTestScene.h"

#include "platform/ui/Slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A slider on (100, 100)–(600, 140): its track spans the whole slider, the fill and the
// handle (20 wide) sit in it.
struct SliderScene : PointerScene {
    Slider* slider { nullptr };
    Node* fill { nullptr };
    Node* handle { nullptr };
    std::vector<float> changes;

    SliderScene() {
        Node& node = Box(scene.Root(), "Slider", { 100, 100, 500, 40 });
        Node& track = Box(node, "Track", { 0, 0, 500, 40 }, false);
        fill = &Box(track, "Fill", { 0, 0, 0, 40 }, false);
        handle = &Box(track, "Handle", { 0, 0, 20, 40 });
        handle->Rect().SetPivot({ 0.5F, 0 });
        slider = &node.AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
    }
    float HandleCentre() const {
        Rect r = handle->Rect().CanvasRect();
        return r.x + r.width / 2;
    }
};

} // namespace

TEST(Slider, NotifyingAndSilentSetters) {
    SliderScene s;
    s.slider->SetValue(0.25F);
    s.slider->SetValueWithoutNotify(0.5F);
    EXPECT_FLOAT_EQ(s.slider->Value(), 0.5F);
    s.slider->SetValue(0.5F); // unchanged: nothing to report
    s.slider->SetValue(2.0F);
    s.slider->SetValueWithoutNotify(-1.0F);
    EXPECT_FLOAT_EQ(s.slider->Value(), 0.0F);
    EXPECT_THAT(s.changes, ElementsAre(0.25F, 1.0F));
}

TEST(Slider, FillAndHandleFollowTheValueEitherWay) {
    SliderScene s;
    s.slider->SetValueWithoutNotify(0.3F);
    EXPECT_FLOAT_EQ(s.fill->Rect().CanvasRect().width, 150.0F);
    EXPECT_FLOAT_EQ(s.HandleCentre(), 250.0F);
    s.slider->SetValue(0.8F);
    EXPECT_FLOAT_EQ(s.fill->Rect().CanvasRect().width, 400.0F);
    EXPECT_FLOAT_EQ(s.HandleCentre(), 500.0F);
}

TEST(Slider, PressingTheTrackJumpsAndDraggingTheHandleFollows) {
    SliderScene s;
    s.Tap({ 475, 120 });
    EXPECT_THAT(s.changes, ElementsAre(0.75F));

    // Caught 6 units right of its centre, the handle keeps that distance to the pointer;
    // it follows small movements at once, with no drag threshold.
    s.changes.clear();
    s.Drag({ 481, 120 }, { 486, 150 }, 1);
    EXPECT_NEAR(s.slider->Value(), 0.76F, 1e-5);
    s.Drag({ 481, 120 }, { 2000, 120 }, 2);
    EXPECT_FLOAT_EQ(s.slider->Value(), 1.0F);
    EXPECT_EQ(s.changes.size(), 2U);

    s.changes.clear();
    s.slider->SetInteractable(false);
    s.Tap({ 200, 120 });
    EXPECT_THAT(s.changes, IsEmpty());
}
