#pragma once

#include "platform/media/Picture.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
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

    // The reader's other text sizes have pictures of their own, wrapped anew to the column:
    // "arabic/<percent>/12.png" beside "arabic/12.png", with the words' boxes in
    // "arabic/<percent>/12.boxes.json". Each is read at its first use (only its header: the
    // pixels wait for the first draw, as every picture's do). Null at 100 %, and where a size
    // has no picture: the picture itself is shown then.
    struct SizedPicture {
        std::shared_ptr<engine::Picture> picture;
        // [x, y, width, height] of each word in the sized picture's pixels; empty at 100 %, and
        // where the boxes cannot be read (the light then stays off that picture).
        std::vector<std::array<float, 4>> boxes;
    };
    const SizedPicture* PictureAtSize(const std::shared_ptr<engine::Picture>& picture, int percent);

    static void Describe(engine::ClassTable<ArabicTextController>& table);

private:
    int WordCountOf(const engine::Picture& picture) const;

    std::vector<std::shared_ptr<engine::Picture>> _arabicTextSprites;
    std::vector<int> _arabicWordCounts;
    // Every element ever registered, by weak reference: a destroyed saved copy's element
    // stays in the list and is passed over.
    std::vector<engine::Ref<ArabicTextBlock>> _arabicBlocks;
    // By the picture's content path and the percentage.
    std::map<std::pair<std::string, int>, SizedPicture> _sized;
};
