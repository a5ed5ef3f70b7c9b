/*
 * Collects picture elements as they register and hands out pictures in passes over the whole list.
 * The 58th registration runs the first pass from Add and each later one repeats it, so a block
 * needs its TextID set before it is added for that pass to use it.
 */
#include "recitation/ArabicTextController.h"

#include "recitation/ArabicTextBlock.h"

ArabicTextController::ArabicTextController() : _arabicTextSprites(PictureSlots) {}

void ArabicTextController::Add(ArabicTextBlock& block) {
    _arabicBlocks.emplace_back(&block);
    if (_arabicBlocks.size() >= BookPages)
        UpdateSprites();
}

void ArabicTextController::UpdateSprites() {
    // A TextID outside the table ends the pass at that element; those after it keep their pictures.
    for (const auto& entry : _arabicBlocks) {
        if (ArabicTextBlock* block = entry.Get())
            block->SetSprite(_arabicTextSprites.at(static_cast<std::size_t>(block->TextID())));
    }
}

int ArabicTextController::WordCount(int id) const {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (id < 0 || static_cast<std::size_t>(id) >= _arabicWordCounts.size())
        return 0;
    return _arabicWordCounts[static_cast<std::size_t>(id)];
}

void ArabicTextController::Describe(engine::ClassTable<ArabicTextController>& table) {
    table.Field("arabicTextSprites", &ArabicTextController::_arabicTextSprites)
        .Field("arabicWordCounts", &ArabicTextController::_arabicWordCounts)
        .Field("arabicBlocks", &ArabicTextController::_arabicBlocks);
}
