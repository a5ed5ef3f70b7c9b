#pragma once

#include "platform/media/Picture.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "texts/Translator.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Node;
class TextLabel;
} // namespace engine

class ArabicTextBlock;
class Block;
class HideButton;

// One supplication page: the Arabic picture, the text blocks with their hide toggles, the
// page counter, the header strip of saved copies, and the to-menu and save buttons.
//
// Block roles: entry 0 takes no part in the page's text handling; entries 1 to count − 1
// show the page's texts; entry 2 is the translation block, shown only while the page's
// effective language is not Russian. Hide toggle i belongs to block i.
class Page : public engine::Component {
public:
    enum class PageType { original = 0, copy = 1 };
    friend constexpr PageType LastOf(PageType) { return PageType::copy; }
    using Languages = Translator::Languages;

    // Minimum height of the scroll content, in layout units, before its children add theirs.
    static constexpr float ContentBaseHeight { 290.0F };
    static constexpr int SaveButtonSpriteSlots { 2 };

    Page();

    int TextsID() const { return _textsID; }
    void SetTextsID(int id) { _textsID = id; }
    int ParentSectionID() const { return _parentSectionID; }
    void SetParentSectionID(int id) { _parentSectionID = id; }
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    PageType Originality() const { return _originality; }
    // Also shows save-button picture 1 on copies, picture 0 on section pages.
    void SetOriginality(PageType originality);
    engine::TextLabel& PageBox() const;
    // Reading the header is what makes the header strip show at start.
    engine::TextLabel& Header();
    Page* OriginalPage() const { return _originalPage.Get(); }
    void SetOriginalPage(Page* page) { _originalPage = page; }
    Languages SavedLanguage() const { return _savedLanguage; }
    // Reaches the text elements of blocks 1 to count − 1; renders nothing by itself.
    void SetSavedLanguage(Languages language);
    // The saved language unless it is Null, else the current language.
    Languages EffectiveLanguage() const;

    bool TextSaved() const { return _textSaved; }
    // The save button and its two pictures (0 not saved, 1 saved), as the scene gave them.
    engine::Button* SaveTextButton() const { return _saveTextButton.Get(); }
    const std::vector<std::shared_ptr<engine::Picture>>& SaveButtonSprites() const {
        return _saveButtonSprites;
    }
    bool HeaderChanged() const { return _headerChanged; }
    const std::vector<engine::Ref<Block>>& Blocks() const { return _blocks; }
    const std::vector<engine::Ref<HideButton>>& HideButtons() const { return _hideButtons; }
    ArabicTextBlock* ArabicBlock() const { return _arabicBlock.Get(); }

    // Bound to the block toggles in the scene.
    void HideOrUnhideBlock(Block* block);
    // Hidden blocks from index 1 expand (their toggles follow); the content goes back to its top.
    void ResetPage();
    void UpdateScrollContentSize();

    // Saved state: not saved (button picture 0), saved (picture 1).
    void DelSavedText();
    void OnSavedButton();

    static void Describe(engine::ClassTable<Page>& table);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void SaveText();
    void ShowSaveSprite(int index);

    engine::Ref<engine::Button> _toMenuButton;
    engine::Ref<engine::Button> _saveTextButton;
    std::vector<engine::Ref<Block>> _blocks;
    engine::Ref<ArabicTextBlock> _arabicBlock;
    std::vector<engine::Ref<HideButton>> _hideButtons;
    engine::Ref<engine::Node> _header;
    engine::Ref<engine::TextLabel> _pageBox;
    engine::Ref<engine::TextLabel> _headerBox;
    engine::Ref<engine::Node> _scrollContent;
    std::vector<std::shared_ptr<engine::Picture>> _saveButtonSprites;
    bool _textSaved { false };
    int _textsID { 0 };
    int _parentSectionID { 0 };
    int _id { 0 };
    PageType _originality { PageType::original };
    bool _headerChanged { false };
    engine::Ref<Page> _originalPage;
    Languages _savedLanguage { Languages::Null };
};
