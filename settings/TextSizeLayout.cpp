/*
 * Walks the scene's pages and, on each active one, remeasures the active blocks, refits the Arabic
 * block and then updates the scroll content.
 */
#include "settings/TextSizeLayout.h"

#include "book/Block.h"
#include "book/Page.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "recitation/ArabicTextBlock.h"

namespace settings {

namespace {

void LayOutPage(Page& page) {
    for (const auto& ref : page.Blocks()) {
        Block* block = ref.Get();
        if (block && block->Owner().ActiveInScene())
            block->Remeasure();
    }
    if (ArabicTextBlock* arabic = page.ArabicBlock(); arabic && arabic->Owner().ActiveInScene())
        arabic->Refit();
    // Comes last, since the content's height depends on the heights the blocks have just taken.
    page.UpdateScrollContentSize();
}

} // namespace

void LayOutForTextSize(engine::Scene& scene) {
    scene.ForEach<Page>([](Page& page) {
        if (page.Owner().ActiveInScene())
            LayOutPage(page);
    });
}

} // namespace settings
