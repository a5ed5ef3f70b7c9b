#include "recitation/ArabicTextBlock.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "recitation/ArabicTextController.h"
#include "recitation/AudioConrol.h"

#include <stdexcept>

namespace {
template <class T> T& TheOne(const engine::Scene& scene, const char* name) {
    T* found = scene.FindOne<T>();
    if (!found)
        throw std::logic_error(std::string("the scene has no active ") + name);
    return *found;
}
} // namespace

ArabicTextBlock::ArabicTextBlock() : _soundsButtons(SoundButtonSlots) {}

void ArabicTextBlock::OnCreate() {
    TheOne<ArabicTextController>(GetScene(), "ArabicTextController").Add(*this);
}

void ArabicTextBlock::OnStart() {
    engine::Ref<ArabicTextBlock> self(this);
    for (const auto& button : _soundsButtons) {
        // TextID is read at the click: the page sets it after the buttons are attached.
        button->OnClick().AddListener([self] {
            ArabicTextBlock& block = self.Require();
            TheOne<AudioConrol>(block.GetScene(), "AudioConrol").PlayClip(block._textID);
        });
    }
}

void ArabicTextBlock::OnEnable() {
    TheOne<ArabicTextController>(GetScene(), "ArabicTextController").UpdateSprites();
    if (_sprite)
        ShowSprite();
}

void ArabicTextBlock::ShowSprite() {
    engine::Image& box = _spriteBox.Require();
    box.SetPicture(_sprite);
    float w = Owner().Rect().Size().x;
    // Single precision, in this order, as the layout expects: the picture scaled to width w
    // with its aspect ratio kept, up to rounding.
    auto textureWidth = static_cast<float>(box.TextureWidth());
    auto textureHeight = static_cast<float>(box.TextureHeight());
    float s = w * 100.0F / textureWidth;
    float boxWidth = s * textureWidth / 100.0F;
    float boxHeight = s * textureHeight / 100.0F;
    box.Owner().Rect().SetSizeDelta({ boxWidth, boxHeight });
    // Every child counts, inactive ones too; the count is read anew before each addition.
    float height = 0;
    for (int i = 0; i < Owner().ChildCount(); ++i)
        height += Owner().Child(i).Rect().Size().y;
    // The width written is 1: the element takes its width from its parent's layout.
    Owner().Rect().SetSizeDelta({ 1, height });
}

void ArabicTextBlock::Describe(engine::ClassTable<ArabicTextBlock>& table) {
    table.Field("spriteBox", &ArabicTextBlock::_spriteBox)
        .Field("soundsButtons", &ArabicTextBlock::_soundsButtons)
        .Field("textID", &ArabicTextBlock::_textID)
        .Field("sprite", &ArabicTextBlock::_sprite);
}
