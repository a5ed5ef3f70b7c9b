#include "recitation/ArabicTextBlock.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "recitation/ArabicTextController.h"
#include "recitation/AudioConrol.h"
#include "texts/TranslatedText.h"
#include "texts/Translator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// For objects the block cannot work without: a missing one throws, naming it, where Timing treats
// a missing player as an ordinary case.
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
    // The listeners capture this Ref instead of a raw pointer and resolve it at each click.
    engine::Ref<ArabicTextBlock> self(this);
    for (const auto& button : _soundsButtons) {
        // TextID is read at the click: the page sets it after the buttons are attached.
        button->OnClick().AddListener([self] {
            ArabicTextBlock& block = self.Require();
            auto& player = TheOne<AudioConrol>(block.GetScene(), "AudioConrol");
            player.Follow(&block);
            player.PlayClip(block._textID);
        });
    }
}

void ArabicTextBlock::OnEnable() {
    // Runs before _sprite is tested, so a sprite assigned during this call is shown at once.
    TheOne<ArabicTextController>(GetScene(), "ArabicTextController").UpdateSprites();
    if (_sprite)
        ShowSprite();
}

void ArabicTextBlock::Refit() {
    if (!_sprite)
        return;
    // The width the last enable gave the picture stays: a change of size changes the picture
    // and its height, not where the page's layout put it.
    float width = _spriteBox.Require().Owner().Rect().SizeDelta().x;
    ShowSprite(width > 0 ? std::optional<float>(width) : std::nullopt);
}

void ArabicTextBlock::ShowSprite(std::optional<float> width) {
    engine::Image& box = _spriteBox.Require();
    float textScale = engine::TextLabel::TextScale(GetScene());
    auto* controller = GetScene().FindOne<ArabicTextController>();
    const ArabicTextController::SizedPicture* sized =
        controller ? controller->PictureAtSize(_sprite, static_cast<int>(std::lround(textScale * 100)))
                   : nullptr;
    box.SetPicture(sized ? sized->picture : _sprite);
    _sizedBoxes.reset();
    if (sized)
        _sizedBoxes = sized->boxes;
    if (engine::Image* ink = _wordInk.Get(); ink && _inkShown)
        ink->SetPicture(box.Picture());
    float w = width ? *width : Owner().Rect().Size().x;
    // Single precision, in this order, as the layout expects: the picture scaled to width w
    // with its aspect ratio kept, up to rounding.
    auto textureWidth = static_cast<float>(box.TextureWidth());
    auto textureHeight = static_cast<float>(box.TextureHeight());
    float s = w * 100.0F / textureWidth;
    float boxWidth = s * textureWidth / 100.0F;
    float boxHeight = s * textureHeight / 100.0F;
    box.Owner().Rect().SetSizeDelta({ boxWidth, boxHeight });
    // The buttons grow with the text and never shrink below the size the scene gives their taps.
    ScaleSoundRow(std::max(textScale, 1.0F));
    // Every child counts, inactive ones too; the count is read anew before each addition.
    float height = 0;
    for (int i = 0; i < Owner().ChildCount(); ++i)
        height += Owner().Child(i).Rect().Size().y;
    // The width written is 1: the element takes its width from its parent's layout.
    Owner().Rect().SetSizeDelta({ 1, height });
}

void ArabicTextBlock::ScaleSoundRow(float scale) {
    engine::Node* row = _soundRow.Get();
    if (!row)
        return;
    if (!_soundRowBase) {
        // At 100 % nothing moves: a first start keeps the scene's own sizes.
        if (scale == 1.0F)
            return;
        SoundRowBase base { row->Rect().SizeDelta().y, {} };
        for (int i = 0; i < row->ChildCount(); ++i)
            base.scales.push_back(row->Child(i).Rect().LocalScale());
        _soundRowBase = std::move(base);
    }
    const SoundRowBase& base = *_soundRowBase;
    row->Rect().SetSizeDelta({ row->Rect().SizeDelta().x, base.height * scale });
    for (int i = 0; i < row->ChildCount() && static_cast<std::size_t>(i) < base.scales.size(); ++i) {
        engine::Vec3 own = base.scales[static_cast<std::size_t>(i)];
        row->Child(i).Rect().SetLocalScale({ own.x * scale, own.y * scale, own.z });
    }
}

std::optional<std::array<float, 4>> ArabicTextBlock::WordBox(const WordTiming& timing,
                                                             std::size_t index) const {
    if (!_sizedBoxes)
        return timing.words.at(index).box;
    if (index >= _sizedBoxes->size())
        return std::nullopt;
    return (*_sizedBoxes)[index];
}

// The language's enum value serves as the row index into a word's transcription ranges; with no
// language set at all, row 0 is used.
std::size_t ArabicTextBlock::TranscriptionRow() const {
    // The row the label shows: a saved copy's own language, else the current one.
    auto language = Translator::Languages::Null;
    if (const engine::TextLabel* label = _transcriptionLabel.Get()) {
        if (const auto* text = label->Owner().GetComponent<TranslatedText>())
            language = text->SavedLanguage();
    }
    if (language == Translator::Languages::Null)
        language = Translator::Language(GetScene());
    return language == Translator::Languages::Null ? 0 : static_cast<std::size_t>(language);
}

// Null when the scene has no player or the player has no current timing; both tap lookups then
// answer -1.
const WordTiming* ArabicTextBlock::Timing() const {
    auto* player = GetScene().FindOne<AudioConrol>();
    return player ? player->CurrentTiming() : nullptr;
}

int ArabicTextBlock::WordAtPicturePoint(engine::Vec2 point) const {
    const WordTiming* timing = Timing();
    const engine::Image* box = _spriteBox.Get();
    if (!timing || !box || box->TextureWidth() <= 0 || box->TextureHeight() <= 0)
        return -1;
    engine::Rect rect = box->Owner().Rect().CanvasRect();
    // Canvas units (y up) to picture pixels (y down from the top).
    float x = (point.x - rect.x) / rect.width * static_cast<float>(box->TextureWidth());
    float y = (rect.Top() - point.y) / rect.height * static_cast<float>(box->TextureHeight());
    for (std::size_t i = 0; i < timing->words.size(); ++i) {
        std::optional<std::array<float, 4>> found = WordBox(*timing, i);
        if (!found)
            return -1;
        auto [left, top, width, height] = *found;
        if (x >= left && x < left + width && y >= top && y < top + height)
            return static_cast<int>(i);
    }
    return -1;
}

int ArabicTextBlock::WordAtTranscriptionPoint(engine::Vec2 point) const {
    const WordTiming* timing = Timing();
    const engine::TextLabel* label = _transcriptionLabel.Get();
    if (!timing || !label)
        return -1;
    int codePoint = label->CodePointAt(point);
    if (codePoint < 0)
        return -1;
    std::size_t row = TranscriptionRow();
    for (std::size_t i = 0; i < timing->words.size(); ++i) {
        const auto& range = timing->words[i].transcription.at(row);
        // The end is exclusive: a range of 4 to 9 matches code points 4 through 8, and an empty
        // range matches nothing.
        if (codePoint >= range[0] && codePoint < range[1])
            return static_cast<int>(i);
    }
    return -1;
}

void ArabicTextBlock::ShowLitWord(const WordTiming::Word* word) {
    if (engine::TextLabel* label = _transcriptionLabel.Get()) {
        std::optional<std::array<int, 2>> range;
        if (word) {
            range = word->transcription.at(TranscriptionRow());
        }
        label->SetHighlight(range);
    }
    engine::Node* light = _wordLight.Get();
    if (!light)
        return;
    engine::Image& box = _spriteBox.Require();
    engine::Image* ink = _wordInk.Get();
    const WordTiming* timing = word ? Timing() : nullptr;
    std::optional<std::array<float, 4>> wordBox;
    if (timing && word >= timing->words.data() && word < timing->words.data() + timing->words.size())
        wordBox = WordBox(*timing, static_cast<std::size_t>(word - timing->words.data()));
    else if (word && !_sizedBoxes)
        wordBox = word->box;
    if (!wordBox || box.TextureWidth() <= 0) {
        light->SetActive(false);
        if (ink)
            ink->Owner().SetActive(false);
        if (_inkShown)
            box.SetFillAmount(1);
        _inkShown = false;
        return;
    }
    if (ink && !_inkShown) {
        // The ink draws the box's picture again over the light, so the box draws nothing
        // meanwhile: by its fill amount, which leaves its colour (a role that a theme may
        // rewrite at any moment) alone. The ink's own colour is the box's, and is bound to the
        // same role where the scene gives it one.
        _inkShown = true;
        ink->SetPicture(box.Picture());
        ink->SetMask(box.Mask());
        ink->SetColor(box.GetColor());
        box.SetFillAmount(0);
        ink->Owner().SetActive(true);
    }
    // Picture pixels to the box's units: the box shows the picture scaled to its width.
    float scale = box.Owner().Rect().Size().x / static_cast<float>(box.TextureWidth());
    auto [x, y, w, h] = *wordBox;
    engine::RectTransform& rect = light->Rect();
    rect.SetAnchorMin({ 0, 1 });
    rect.SetAnchorMax({ 0, 1 });
    rect.SetPivot({ 0, 1 });
    rect.SetAnchoredPosition({ x * scale, -y * scale });
    rect.SetSizeDelta({ w * scale, h * scale });
    light->SetActive(true);
}

void ArabicTextBlock::Describe(engine::ClassTable<ArabicTextBlock>& table) {
    table.Field("spriteBox", &ArabicTextBlock::_spriteBox)
        .Field("wordLight", &ArabicTextBlock::_wordLight)
        .Field("transcriptionLabel", &ArabicTextBlock::_transcriptionLabel)
        .Field("wordInk", &ArabicTextBlock::_wordInk)
        .Field("soundRow", &ArabicTextBlock::_soundRow)
        .Field("soundsButtons", &ArabicTextBlock::_soundsButtons)
        .Field("textID", &ArabicTextBlock::_textID)
        .Field("sprite", &ArabicTextBlock::_sprite);
}
