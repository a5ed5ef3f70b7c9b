#pragma once

#include "platform/media/Picture.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "recitation/WordTiming.h"

namespace engine {
class Button;
class Image;
class Node;
class TextLabel;
} // namespace engine

// The Arabic picture of a page: shows the picture the registry assigned, scaled to the
// element's width, sizes itself to the height of its children, and carries the page's sound
// buttons, which play the recitation of its TextID.
class ArabicTextBlock : public engine::Component {
public:
    static constexpr int SoundButtonSlots { 2 };

    ArabicTextBlock();

    // Page text ID: which picture and recitation; set by the page when it starts.
    int TextID() const { return _textID; }
    void SetTextID(int id) { _textID = id; }
    // The picture the registry assigned last; shown at the next enable.
    const std::shared_ptr<engine::Picture>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<engine::Picture> sprite) { _sprite = std::move(sprite); }

    // Shows the picture it has again, sized for the scene's text size of the moment.
    void Refit();

    // Lights one word of the recitation in the picture and in the transcription, or none.
    void ShowLitWord(const WordTiming::Word* word);
    // The word of the playing recitation's timing under a canvas point, or -1.
    int WordAtPicturePoint(engine::Vec2 point) const;
    int WordAtTranscriptionPoint(engine::Vec2 point) const;

    static void Describe(engine::ClassTable<ArabicTextBlock>& table);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    // At the element's width, or at `width` where given.
    void ShowSprite(std::optional<float> width = std::nullopt);
    // The sound buttons' row grows with the text: its height and its buttons' scale, times
    // `scale`, from what the scene gave them.
    void ScaleSoundRow(float scale);
    // Where word `index` of the recitation lies in the shown picture's pixels, or nothing.
    std::optional<std::array<float, 4>> WordBox(const WordTiming& timing, std::size_t index) const;
    const WordTiming* Timing() const;
    std::size_t TranscriptionRow() const;

    engine::Ref<engine::Image> _spriteBox;
    std::vector<engine::Ref<engine::Button>> _soundsButtons;
    // The light over a word of the picture (a child of the picture's box) and the label of the
    // page's transcription; either may be missing, and then that half of the light is.
    engine::Ref<engine::Node> _wordLight;
    engine::Ref<engine::TextLabel> _transcriptionLabel;
    // The picture drawn again over the light while a word is lit, the box's own drawing then
    // made clear, so the light lies behind the ink and the ink keeps its colour.
    engine::Ref<engine::Image> _wordInk;
    bool _inkShown { false };
    engine::Ref<engine::Node> _soundRow;
    struct SoundRowBase {
        float height { 0 };
        std::vector<engine::Vec3> scales;
    };
    std::optional<SoundRowBase> _soundRowBase;
    // The words' boxes in the picture of the text size shown; nothing while the picture itself
    // is shown (the recitation's own boxes hold), empty where the size's boxes are missing.
    std::optional<std::vector<std::array<float, 4>>> _sizedBoxes;
    int _textID { 0 };
    std::shared_ptr<engine::Picture> _sprite;
};
