/*
 * Holds the table of Arabic pictures and hands them to the registered blocks, each block getting
 * the picture at the index of its TextID. Blocks join through Add, which runs the pass from the
 * 58th registration on; a block being enabled runs it again. PictureAtSize serves the other text
 * sizes from a cache filled on demand, pairing a sized picture with word boxes that were checked
 * against its pixels and its word count.
 */
#include "recitation/ArabicTextController.h"

#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/ContentFile.h"
#include "recitation/ArabicTextBlock.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

// The boxes of a sized picture's words, checked against the picture: empty when any is wrong.
std::vector<std::array<float, 4>> ReadBoxes(const std::filesystem::path& file, const engine::Picture& picture,
                                            int words) {
    std::optional<std::string> text = engine::ReadContentFile(file);
    std::vector<std::array<float, 4>> boxes;
    // One bad box refuses the whole file: a list with gaps would shift the indices, and the block
    // looks up a word's box by its index.
    auto fail = [&](const std::string& why) {
        engine::LogError(file.string() + ": " + why + "; no word light on this picture");
        return std::vector<std::array<float, 4>> {};
    };
    if (!text)
        return fail("cannot open it");
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // and so is refused below like any wrong layout.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("boxes") || !json["boxes"].is_array())
        return fail("not {\"boxes\": [[x, y, w, h], ...]}");
    for (const auto& box : json["boxes"]) {
        if (!box.is_array() || box.size() != 4)
            return fail("a box is not [x, y, w, h]");
        std::array<float, 4> b {};
        for (std::size_t i = 0; i < 4; ++i) {
            if (!box[i].is_number())
                return fail("a box is not [x, y, w, h]");
            b.at(i) = box[i].get<float>();
        }
        // One pixel of slack allows for rounding at the right and bottom edges: in a picture 800
        // wide, a box at 700 may be 101 wide, but not 102.
        if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 ||
            b[0] + b[2] > static_cast<float>(picture.Width()) + 1 ||
            b[1] + b[3] > static_cast<float>(picture.Height()) + 1)
            return fail("a box lies outside the picture");
        boxes.push_back(b);
    }
    // A word count of 0 means it is not known, and the number of boxes then goes unchecked.
    if (words > 0 && static_cast<int>(boxes.size()) != words)
        return fail("it has " + std::to_string(boxes.size()) + " words, the picture " +
                    std::to_string(words));
    return boxes;
}

} // namespace

ArabicTextController::ArabicTextController() : _arabicTextSprites(PictureSlots) {}

void ArabicTextController::Add(ArabicTextBlock& block) {
    // The size counts registrations, not living blocks, as nothing is taken out of the list; past
    // the threshold every further Add runs the pass over all of them again.
    _arabicBlocks.emplace_back(&block);
    if (_arabicBlocks.size() >= BookPages)
        UpdateSprites();
}

void ArabicTextController::UpdateSprites() {
    // A TextID outside the table ends the pass at that element; those after it keep their pictures.
    for (const auto& entry : _arabicBlocks) {
        // A negative TextID becomes a huge index in the cast, so at() throws for it just as for
        // one past the end.
        if (ArabicTextBlock* block = entry.Get())
            block->SetSprite(_arabicTextSprites.at(static_cast<std::size_t>(block->TextID())));
    }
}

int ArabicTextController::WordCount(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= _arabicWordCounts.size())
        return 0;
    return _arabicWordCounts[static_cast<std::size_t>(id)];
}

// For "arabic/12.png" at 150 the picture comes from "arabic/150/12.png" and the boxes from
// "arabic/150/12.boxes.json". The pointer returned leads into the map, whose entries stay in place
// when others are added.
const ArabicTextController::SizedPicture*
ArabicTextController::PictureAtSize(const std::shared_ptr<engine::Picture>& picture, int percent) {
    engine::AssetLibrary* assets = GetScene().Assets();
    std::string path = assets && picture && percent != 100 ? assets->PathOf(picture.get()) : std::string();
    if (path.empty())
        return nullptr;
    // The entry is made before loading, so a size whose picture failed to load stays in the map
    // with a null picture; later calls skip the load and return null at the end.
    auto [found, added] = _sized.try_emplace({ path, percent });
    SizedPicture& sized = found->second;
    if (added) {
        std::filesystem::path base(path);
        std::filesystem::path at = base.parent_path() / std::to_string(percent) / base.filename();
        try {
            sized.picture = assets->Get<engine::Picture>(at.generic_string());
        } catch (const std::exception&) {
            // A size without pictures (a scene of other content) shows the picture itself.
            return nullptr;
        }
        std::filesystem::path boxes = at;
        boxes.replace_extension(".boxes.json");
        sized.boxes = ReadBoxes(assets->ContentRoot() / boxes, *sized.picture, WordCountOf(*picture));
    }
    return sized.picture ? &sized : nullptr;
}

// Finds the slot by the picture object's identity, not its content or path. A picture outside the
// table gives 0, which turns off the count check in ReadBoxes.
int ArabicTextController::WordCountOf(const engine::Picture& picture) const {
    for (std::size_t id = 0; id < _arabicTextSprites.size(); ++id) {
        if (_arabicTextSprites[id].get() == &picture)
            return WordCount(static_cast<int>(id));
    }
    return 0;
}

void ArabicTextController::Describe(engine::ClassTable<ArabicTextController>& table) {
    table.Field("arabicTextSprites", &ArabicTextController::_arabicTextSprites)
        .Field("arabicWordCounts", &ArabicTextController::_arabicWordCounts)
        .Field("arabicBlocks", &ArabicTextController::_arabicBlocks);
}
