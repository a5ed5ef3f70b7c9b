#include "find/OpenPage.h"

#include "book/MainController.h"
#include "platform/scene/Node.h"
#include "platform/ui/SnappingCarousel.h"

void OpenBookPage(engine::Scene& scene, int section, int index) {
    constexpr std::size_t SectionsChapter { 2 };
    MainController& controller = MainController::TheOne(scene);
    controller.OpenChapter(controller.Chapters().at(SectionsChapter).Get());
    controller.OpenSection(section);
    engine::Node& node = controller.Sections().at(static_cast<std::size_t>(section)).Require();
    // The section opened on its first page when it was shown; the carousel beside it jumps.
    if (auto* carousel = node.GetComponent<engine::SnappingCarousel>())
        carousel->JumpToIndex(index);
}
