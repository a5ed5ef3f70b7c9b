#include "PointerTestScene.h"

#include "app/RegisterClasses.h"
#include "demo/EnlargeCentredElement.h"
#include "demo/JumpToRandomElement.h"
#include "demo/ShrinkLeftElement.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/SnappingCarousel.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace engine::testing;

namespace {

// A carousel of `count` pages, the enlarging (to 1.15) and shrinking (to 0.8) components
// beside it, and a jump control below it.
struct DemoScene : PointerScene {
    Node* pages { nullptr };
    SnappingCarousel* carousel { nullptr };
    JumpToRandomElement* jump { nullptr };

    explicit DemoScene(int count = 4) {
        Node& view = Box(scene.Root(), "Carousel", { 100, 600, 400, 600 });
        pages = &Box(view, "Pages", { 0, 0, 400, 600 }, false);
        for (int i = 0; i < count; ++i)
            Box(*pages, "Page" + std::to_string(i), { 0, 0, 10, 10 });
        carousel = &view.AddComponent<SnappingCarousel>();
        carousel->StartAutoArranging(*pages);
        Node& effects = scene.Root().AddChild("Effects");
        auto& enlarge = effects.AddComponent<EnlargeCentredElement>();
        enlarge.SetCarousel(carousel);
        enlarge.SetElements(pages);
        auto& shrink = effects.AddComponent<ShrinkLeftElement>();
        shrink.SetCarousel(carousel);
        shrink.SetElements(pages);
        shrink.SetScale(0.8F);
        jump = &Box(scene.Root(), "Jump", { 100, 100, 300, 100 }).AddComponent<JumpToRandomElement>();
        jump->SetCarousel(carousel);
        jump->SetSeed(7);
        Frames(1);
    }
    float Scale(int page) const { return pages->Child(page).Rect().LocalScale().x; }
};

} // namespace

TEST(CarouselDemo, TheCentredElementGrowsAndTheOneLeftShrinks) {
    DemoScene s;
    s.Frames(120);
    EXPECT_NEAR(s.Scale(0), 1.15F, 1e-2);
    EXPECT_FLOAT_EQ(s.Scale(1), 1); // untouched until it is centred or left

    // Both start as soon as the carousel heads for the next page, before it arrives.
    s.carousel->ScrollToIndex(1);
    s.Frames(3);
    EXPECT_LT(s.Scale(0), 1.15F);
    EXPECT_GT(s.Scale(1), 1);
    s.Frames(120);
    EXPECT_NEAR(s.Scale(0), 0.8F, 1e-2);
    EXPECT_NEAR(s.Scale(1), 1.15F, 1e-2);
}

TEST(CarouselDemo, EveryElementLeftInQuickSuccessionShrinksAndOneComeBackToGrows) {
    DemoScene s;
    s.Frames(120);
    for (int page : { 1, 2, 1 }) {
        s.carousel->ScrollToIndex(page);
        s.Frames(2);
    }
    s.Frames(150);
    EXPECT_NEAR(s.Scale(0), 0.8F, 1e-2);
    EXPECT_NEAR(s.Scale(2), 0.8F, 1e-2);
    // Left, then centred again: the shrinking lets go of it and it ends enlarged.
    EXPECT_NEAR(s.Scale(1), 1.15F, 1e-2);
}

TEST(CarouselDemo, AClickJumpsToAnotherElementAtRandom) {
    DemoScene s;
    std::set<int> reached;
    for (int i = 0; i < 40; ++i) {
        int before = s.carousel->SelectedIndex();
        s.Tap({ 200, 150 });
        int after = s.carousel->SelectedIndex();
        EXPECT_NE(after, before);
        EXPECT_GE(after, 0);
        EXPECT_LT(after, 4);
        reached.insert(after);
        s.Frames(1);
    }
    EXPECT_EQ(reached.size(), 4U);

    DemoScene single(1);
    single.Tap({ 200, 150 });
    EXPECT_EQ(single.carousel->SelectedIndex(), 0);
}

TEST(CarouselDemo, TheDemoSceneHandsASwipeOnACardToTheCarousel) {
    RegisterClasses();
    PointerScene s;
    SceneLoader::LoadFile(s.scene, DUAS_SOURCE_DIR "/content/demo/scene.json");
    s.Frames(5);
    auto* carousel = s.scene.Root().Find("Canvas/Carousel")->GetComponent<SnappingCarousel>();
    Node* content = s.scene.Root().Find("Canvas/Carousel/Pages/Page0/Card/Content");
    ASSERT_TRUE(carousel && content);
    // Its own position: the card's scale changes where it is on the canvas.
    Vec2 scrolled = content->Rect().AnchoredPosition();

    // Mostly sideways, drifting down a little, as a thumb does.
    s.Drag({ 760, 1020 }, { 380, 990 }, 8);
    s.Frames(90);
    EXPECT_EQ(carousel->SelectedIndex(), 1);
    EXPECT_EQ(content->Rect().AnchoredPosition(), scrolled);
    EXPECT_NEAR(s.scene.Root().Find("Canvas/Carousel/Pages/Page1")->Rect().LocalScale().x, 1, 1e-2);
    EXPECT_NEAR(s.scene.Root().Find("Canvas/Carousel/Pages/Page0")->Rect().LocalScale().x, 0.8F, 1e-2);
}
