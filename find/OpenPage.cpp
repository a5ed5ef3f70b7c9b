#include "find/OpenPage.h"

#include "book/MainController.h"
#include "platform/scene/Node.h"
#include "platform/ui/SnappingCarousel.h"

void OpenBookPage(engine::Scene& scene, int section, int index) {
    MainController& controller = MainController::TheOne(scene);
    controller.OpenChapter(&controller.ChapterNode(MainController::Chapter::Book));
    controller.OpenSection(section);
    engine::Node& node = controller.Sections().at(static_cast<std::size_t>(section)).Require();
    // The section opened on its first page when it was shown; the carousel beside it jumps.
    if (auto* carousel = node.GetComponent<engine::SnappingCarousel>())
        carousel->JumpToIndex(index);
}
