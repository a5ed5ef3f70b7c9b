#include "book/Page.h"

#include "book/Block.h"
#include "book/HideButton.h"
#include "book/MainController.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "recitation/ArabicTextBlock.h"
#include "texts/TextFieldCodecs.h"
#include "texts/TranslatedText.h"

#include <stdexcept>

namespace {
// The translation block and its toggle, shown only outside Russian.
constexpr std::size_t TranslationEntry { 2 };
} // namespace

Page::Page() : _saveButtonSprites(SaveButtonSpriteSlots) {}

void Page::SetOriginality(PageType originality) {
    _originality = originality;
    ShowSaveSprite(originality == PageType::copy ? 1 : 0);
}

engine::TextLabel& Page::PageBox() const { return _pageBox.Require(); }

engine::TextLabel& Page::Header() {
    _headerChanged = true;
    return _headerBox.Require();
}

void Page::SetSavedLanguage(Languages language) {
    _savedLanguage = language;
    for (std::size_t i = 1; i < _blocks.size(); ++i)
        _blocks[i]->Text()->SetSavedLanguage(language);
}

Page::Languages Page::EffectiveLanguage() const {
    return _savedLanguage == Languages::Null ? Translator::Language(GetScene()) : _savedLanguage;
}

void Page::ShowSaveSprite(int index) {
    engine::Node& button = _saveTextButton->Owner();
    auto* image = button.GetComponent<engine::Image>();
    if (!image)
        throw std::logic_error("the save button " + button.Path() + " has no image");
    image->SetPicture(_saveButtonSprites.at(static_cast<std::size_t>(index)));
}

void Page::OnStart() {
    if (engine::Node* header = _header.Get())
        header->SetActive(_headerChanged);
    // Block 0 is not the page's text; each block is measured after its text changed, once
    // the first frame has shown what it shows (DeferredWork): at start that is the start screen.
    for (std::size_t i = 1; i < _blocks.size(); ++i) {
        Block& block = _blocks[i].Require();
        if (!block.Text())
            throw std::logic_error("block " + block.Owner().Path() + " has no text element");
        block.Text()->SetID(_textsID);
        block.MeasureWhenShown();
    }
    engine::Scene* scene = &GetScene();
    if (engine::Button* toMenu = _toMenuButton.Get()) {
        // Chosen once: a later change of Originality changes the picture, not the way back.
        if (_originality == PageType::copy)
            toMenu->OnClick().AddListener([scene] { MainController::ToMenuFromSavedCopy(*scene); });
        else
            toMenu->OnClick().AddListener([scene] { MainController::ToMenuFromSectionPage(*scene); });
    }
    if (ArabicTextBlock* arabic = _arabicBlock.Get())
        arabic->SetTextID(_textsID);
    if (engine::Button* save = _saveTextButton.Get()) {
        engine::Ref<Page> self(this);
        save->OnClick().AddListener([self] { self->SaveText(); });
    }
}

void Page::OnEnable() {
    bool shown = EffectiveLanguage() != Languages::Russian;
    _blocks.at(TranslationEntry)->Owner().SetActive(shown);
    _hideButtons.at(TranslationEntry)->Owner().SetActive(shown);
    UpdateScrollContentSize();
}

void Page::UpdateScrollContentSize() {
    engine::Node* content = _scrollContent.Get();
    if (!content)
        return;
    float height = ContentBaseHeight;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const engine::Node& child = content->Child(i);
        if (child.ActiveSelf())
            height += child.Rect().Size().y;
    }
    // The width written is the content's horizontal scale: the content stretches with its
    // viewport, so its size delta across is relative to the anchors.
    content->Rect().SetSizeDelta({ content->Rect().LocalScale().x, height });
}

void Page::ResetPage() {
    for (std::size_t i = 1; i < _blocks.size(); ++i) {
        Block* block = _blocks[i].Get();
        if (!block || !block->Hidden())
            continue;
        block->SetHidden(false);
        _hideButtons.at(i)->HideAndUnhideText();
    }
    _scrollContent->Rect().SetLocalPosition({ 0, 0, 0 });
}

void Page::HideOrUnhideBlock(Block* block) {
    if (!block)
        throw engine::MissingReference("HideOrUnhideBlock needs a block");
    block->Owner().SetActive(true);
    block->SetHidden(!block->Hidden());
}

void Page::SaveText() {
    _textSaved = !_textSaved;
    // The current language, not the page's saved one: a copy is made in the language of
    // the moment of saving.
    MainController::TheOne(GetScene())
        .SaveText(_parentSectionID, _id, _textsID, Translator::Language(GetScene()), this);
    // Read after the toggle, which may have changed it. A copy that removed itself has no
    // button left to show anything on.
    if (_saveTextButton)
        ShowSaveSprite(_textSaved ? 1 : 0);
}

void Page::DelSavedText() {
    _textSaved = false;
    ShowSaveSprite(0);
}

void Page::OnSavedButton() {
    _textSaved = true;
    ShowSaveSprite(1);
}

void Page::Describe(engine::ClassTable<Page>& table) {
    table.Field("toMenuButton", &Page::_toMenuButton)
        .Field("saveTextButton", &Page::_saveTextButton)
        .Field("blocks", &Page::_blocks)
        .Field("arabicBlock", &Page::_arabicBlock)
        .Field("hideButtons", &Page::_hideButtons)
        .Field("header", &Page::_header)
        .Field("pageBox", &Page::_pageBox)
        .Field("headerBox", &Page::_headerBox)
        .Field("scrollContent", &Page::_scrollContent)
        .Field("saveButtonSprites", &Page::_saveButtonSprites)
        .Field("textSaved", &Page::_textSaved)
        .Field("textsID", &Page::_textsID)
        .Field("parentSectionID", &Page::_parentSectionID)
        .Field("id", &Page::_id)
        .Field("originality", &Page::_originality)
        .Field("headerChanged", &Page::_headerChanged)
        .Field("originalPage", &Page::_originalPage)
        .Field("savedLanguage", &Page::_savedLanguage)
        .Operation("HideOrUnhideBlock", &Page::HideOrUnhideBlock);
}
