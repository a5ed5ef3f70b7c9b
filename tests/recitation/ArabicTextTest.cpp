/*
 * Checks how text elements get their picture from a shared table, size themselves to it and drive
 * the audio player. The fixture builds one scene with a registry, a player and a template, and
 * each test stamps elements from that template. Enabling an element under an active parent
 * registers it and makes the registry hand out pictures by text ID, after which the element shows
 * what it was given. The tests therefore change a text ID first and then switch the element off
 * and on to see the effect.
 */
#include "RecitationScene.h"

#include "platform/scene/Template.h"
#include "tests/support/ExpectLoggedError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec2;

namespace {

class ArabicTextTest : public ::testing::Test {
protected:
    ArabicTextTest() {
        // Slot 0 is the worked example's 1000 × 2000 texture; slot 4 is empty.
        std::vector<std::string> pictures = { world.PicturePath(1000, 2000), world.PicturePath(500, 250),
                                              world.PicturePath(300, 300), world.PicturePath(400, 800) };
        // The picture and clip paths are spliced into the raw JSON, so the files must exist before
        // Load. The five table slots are indexed by text ID, and so are the four clips.
        world.Load(R"({
          "templates": { "Arabic": { "name": "Arabic", "rect": { "size": [600, 10] },
              "components": [ { "class": "ArabicTextBlock", "spriteBox": "Box:Image",
                                "soundsButtons": [ "Sounds/Left:Button", "Sounds/Right:Button" ] } ],
              "children": [
                { "name": "Box", "rect": { "size": [10, 10] }, "components": [ { "class": "Image" } ] },
                { "name": "Sounds", "rect": { "size": [600, 80] }, "children": [
                  { "name": "Left", "components": [ { "class": "Image" }, { "class": "Button" } ] },
                  { "name": "Right", "components": [ { "class": "Image" }, { "class": "Button" } ] } ] },
                { "name": "Hidden", "active": false, "rect": { "size": [600, 20] } } ] } },
          "nodes": [ { "name": "Canvas", "rect": { "stretch": true }, "children": [
            { "name": "Registry", "components": [ { "class": "ArabicTextController",
                "arabicTextSprites": [ ")" +
                   pictures[0] + R"(", ")" + pictures[1] + R"(", ")" + pictures[2] + R"(", ")" + pictures[3] +
                   R"(", null ] } ] },
            { "name": "Player", "components": [ { "class": "AudioConrol",
                "audioClips": [ ")" +
                   OneSecondClip + R"(", ")" + LongerClip + R"(", ")" + OneSecondClip + R"(",
                   ")" +
                   LongerClip + R"(" ],
                "playerSlider": "Canvas/Panel/Slider:Slider", "turntablePanel": "Canvas/Panel",
                "playButton": "Canvas/Panel/Play", "pauseButton": "Canvas/Panel/Pause",
                "repeatButton": "Canvas/Panel/Repeat" } ] },
            { "name": "Panel", "children": [
              { "name": "Slider", "components": [ { "class": "Slider" } ] },
              { "name": "Play" }, { "name": "Pause" }, { "name": "Repeat" } ] },
            { "name": "Pages" },
            { "name": "Shelf", "active": false } ] } ] })");
        world.scene.RunStartSteps();
    }

    // Instantiating under an active parent enables the element at once, so it has already shown
    // picture 0 when this returns. Under Canvas/Shelf, which is inactive, nothing has run yet.
    ArabicTextBlock& NewElement(const char* parent = "Canvas/Pages") {
        engine::Node& node = world.scene.Instantiate(*world.scene.FindTemplate("Arabic"), world.At(parent));
        return *node.GetComponent<ArabicTextBlock>();
    }
    static engine::Image& Box(ArabicTextBlock& element) {
        return *element.Owner().Find("Box")->GetComponent<engine::Image>();
    }
    // Only a change from inactive to active runs the enable step again, hence the two calls.
    static void Reenable(ArabicTextBlock& element) {
        element.Owner().SetActive(false);
        element.Owner().SetActive(true);
    }
    ArabicTextController& Registry() { return world.Get<ArabicTextController>("Canvas/Registry"); }

    RecitationScene world;
};

TEST_F(ArabicTextTest, TheWorkedExampleSizesTheBoxAndTheElement) {
    ArabicTextBlock& element = NewElement();
    EXPECT_EQ(Box(element).TextureWidth(), 1000);
    // The box takes the element's width of 600 and keeps the picture's proportions: 600 × 2000 /
    // 1000 = 1200.
    EXPECT_EQ(Box(element).Owner().Rect().Size(), (Vec2 { 600, 1200 }));
    // The box, the 80-high strip and the inactive 20-high child count; the width written is 1.
    EXPECT_EQ(element.Owner().Rect().Size(), (Vec2 { 1, 1300 }));
}

TEST_F(ArabicTextTest, AnElementShowsPictureZeroUntilItsNextEnableAfterTheTextIdIsSet) {
    ArabicTextBlock& element = NewElement();
    element.SetTextID(3);
    EXPECT_EQ(Box(element).TextureWidth(), 1000);
    // The first enable left the element 1 wide, so a width must be given again before the next
    // one. With 200, the 400 × 800 picture makes a box of 200 × 400.
    element.Owner().Rect().SetSizeDelta({ 200, 10 });
    Reenable(element);
    EXPECT_EQ(Box(element).TextureWidth(), 400);
    EXPECT_EQ(Box(element).Owner().Rect().Size(), (Vec2 { 200, 400 }));
}

TEST_F(ArabicTextTest, AnAbsentPictureLeavesTheElementAsItWas) {
    ArabicTextBlock& element = NewElement();
    // Slot 4 is inside the table but holds null, which is not an error: nothing is logged, and the
    // box keeps the picture and size of its first enable.
    element.SetTextID(4);
    element.Owner().Rect().SetSizeDelta({ 300, 10 });
    Reenable(element);
    EXPECT_EQ(element.Sprite(), nullptr);
    EXPECT_EQ(Box(element).TextureWidth(), 1000);
    EXPECT_EQ(Box(element).Owner().Rect().Size(), (Vec2 { 600, 1200 }));
    EXPECT_EQ(element.Owner().Rect().Size(), (Vec2 { 300, 10 }));
}

TEST_F(ArabicTextTest, ATextIdOutsideTheTableEndsThePassAtThatElement) {
    ArabicTextBlock& first = NewElement();
    ArabicTextBlock& broken = NewElement();
    ArabicTextBlock& last = NewElement();
    first.SetTextID(1);
    // The table has five slots, so 99 is out of range, unlike the null in slot 4.
    broken.SetTextID(99);
    last.SetTextID(2);
    ExpectLoggedError endedThePass("ArabicTextBlock.OnEnable on /Canvas/Pages/Arabic: ");
    // The pass runs in order of registration: the first element gets its new sprite, the second
    // throws, and the third is never reached.
    Reenable(first);
    EXPECT_EQ(endedThePass.Lines().size(), 1U);
    EXPECT_EQ(first.Sprite()->Width(), 500);
    // The enable that started the pass displays nothing; the element after the broken one
    // keeps its picture.
    EXPECT_EQ(Box(first).TextureWidth(), 1000);
    EXPECT_EQ(last.Sprite()->Width(), 1000);
}

TEST_F(ArabicTextTest, TheFiftyEighthRegistrationAssignsEveryPicture) {
    // Elements under an inactive node have not registered themselves; they register by hand.
    std::vector<ArabicTextBlock*> elements;
    // Text IDs run 0, 1, 2, 3 and start over, which keeps clear of the null slot 4, so every
    // sprite can be dereferenced below.
    for (int i = 0; i < 58; ++i) {
        elements.push_back(&NewElement("Canvas/Shelf"));
        elements.back()->SetTextID(i % 4);
    }
    // Adding by hand assigns nothing until the list is full, so after 57 additions no element has
    // a sprite, not even the first.
    for (int i = 0; i < 57; ++i)
        Registry().Add(*elements[static_cast<std::size_t>(i)]);
    for (ArabicTextBlock* element : elements)
        EXPECT_EQ(element->Sprite(), nullptr);
    Registry().Add(*elements.back());
    // The widths of slots 0 to 3. The last element, number 57, has text ID 57 % 4 = 1 and so
    // expects 500.
    const int widths[] = { 1000, 500, 300, 400 };
    for (int i = 0; i < 58; ++i)
        EXPECT_EQ(elements[static_cast<std::size_t>(i)]->Sprite()->Width(), widths[i % 4]) << i;
}

TEST_F(ArabicTextTest, EveryEnableReassignsAllElementsAndSkipsDestroyedOnes) {
    ArabicTextBlock& kept = NewElement();
    ArabicTextBlock& destroyed = NewElement();
    world.scene.Destroy(destroyed.Owner());
    kept.SetTextID(2);
    // The new element's enable starts the pass that gives the kept one its picture 2, without the
    // kept one being enabled again.
    NewElement();
    EXPECT_EQ(kept.Sprite()->Width(), 300);
    // The destroyed element's entry stays in the list and is passed over, so the count is 3 and
    // not 2.
    EXPECT_EQ(Registry().Blocks().size(), 3U);
}

TEST_F(ArabicTextTest, SoundButtonsPlayTheTextIdOfTheMomentOfTheClick) {
    ArabicTextBlock& element = NewElement();
    // The buttons are wired in the start step, so this must run before a click can do anything.
    world.scene.RunStartSteps();
    // Set after the wiring on purpose: a listener that had captured the ID at start would play
    // clip 0 instead of clip 1.
    element.SetTextID(1);
    auto& left = *element.Owner().Find("Sounds/Left")->GetComponent<engine::Button>();
    auto& right = *element.Owner().Find("Sounds/Right")->GetComponent<engine::Button>();
    left.OnClick().Invoke();
    EXPECT_EQ(world.audio.Clip()->File().filename(), "tone_1500ms_22k_mono.ogg");
    element.SetTextID(2);
    Reenable(element);
    world.scene.RunStartSteps();
    right.OnClick().Invoke();
    EXPECT_EQ(world.audio.Clip()->File().filename(), "tone_1000ms_48k_stereo.ogg");
    // A second enable and another round of start steps must not add a listener, or one click would
    // start the clip twice.
    EXPECT_EQ(left.OnClick().ListenerCount(), 1U);
    EXPECT_EQ(right.OnClick().ListenerCount(), 1U);
}

} // namespace
