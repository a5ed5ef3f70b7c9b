#pragma once

#include "platform/media/Picture.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

class ArabicTextBlock;

// The registry of every Arabic picture element and the table of the book's Arabic pictures,
// by page text ID. A pass gives every registered element the picture of its current TextID.
// Exactly one lives in the scene.
class ArabicTextController : public engine::Component {
public:
    static constexpr int PictureSlots { 60 };
    // Registrations before this many assign nothing: the book's own pages are still coming.
    static constexpr std::size_t BookPages { 58 };

    ArabicTextController();

    void Add(ArabicTextBlock& block);
    void UpdateSprites();

    const std::vector<engine::Ref<ArabicTextBlock>>& Blocks() const { return _arabicBlocks; }
    // How many words the picture of page text ID `id` shows; 0 where the scene gives none.
    int WordCount(int id) const;

    static void Describe(engine::ClassTable<ArabicTextController>& table);

private:
    std::vector<std::shared_ptr<engine::Picture>> _arabicTextSprites;
    std::vector<int> _arabicWordCounts;
    // Every element ever registered, by weak reference: a destroyed saved copy's element
    // stays in the list and is passed over.
    std::vector<engine::Ref<ArabicTextBlock>> _arabicBlocks;
};
