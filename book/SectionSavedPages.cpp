/*
 * Adds and removes the copies in the saved-texts section, keeping the page list, _pagesAmount and
 * the counters shown on the pages in agreement. A copy is found again by its text ID and holds a
 * link to its original page, which is told when the copy goes. The info page stands in while there
 * are no copies: the first copy destroys it, and removing the last one builds it anew.
 */
#include "book/ChildLookup.h"
#include "book/MainController.h"
#include "book/Page.h"
#include "book/Section.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int SectionTitles { static_cast<int>(Translator::BlockType::Button) };
} // namespace

void Section::CreateSavedPage(int sectionID, int pageID, int textID, Languages language, Page* originalPage) {
    engine::Scene& scene = GetScene();
    if (_pagesAmount == 0) {
        if (engine::Node* info = _infoPage.Get())
            scene.Destroy(*info);
    }
    // Raised before Renumber, which prints it as the total: a third copy turns 1/2 and 2/2 into
    // 1/3 and 2/3.
    ++_pagesAmount;
    engine::Node& node = scene.Instantiate(*_pagePrefab, _pagesParent.Require());
    Page* copy = node.GetComponent<Page>();
    if (!copy)
        throw std::logic_error("the page template " + _pagePrefab.Get()->Name() +
                               " has no Page on its top node");
    copy->SetTextsID(textID);
    copy->SetOriginality(Page::PageType::copy);
    copy->SetOriginalPage(originalPage);
    copy->SetSavedLanguage(language);
    // The section title in the language of saving, then the page number from 1.
    const std::string& title =
        Translator::Texts(scene).At(SectionTitles, static_cast<int>(language), sectionID);
    copy->Header().SetText(fmt::format("{0} (стр.{1})", title, pageID + 1));
    // The copy's text ID comes from the caller, not from this counter, yet the copy is counted as
    // a generated page.
    MainController::CountGeneratedPage(scene);
    _pages.emplace_back(copy);
    AttachPageChangeHandler();
    Renumber();
    MainController::TheOne(scene).OpenChapter(MainController::Chapter::Saved, false);
}

void Section::Renumber() {
    for (std::size_t i = 0; i < _pages.size(); ++i)
        _pages[i]->PageBox().SetText(fmt::format("{0}/{1}", i + 1, _pagesAmount));
}

void Section::DestroySavedPage(int textID) {
    auto found = std::find_if(_pages.begin(), _pages.end(),
                              [textID](const engine::Ref<Page>& page) { return page->TextsID() == textID; });
    if (found == _pages.end())
        return;
    auto removed = static_cast<std::size_t>(found - _pages.begin());
    // Numbered as they will stand once the copy is gone; the removed copy's counter too.
    std::size_t remaining = _pages.size() - 1;
    // With three copies and index 1 removed, the boxes read 1/2, 1/2 and 2/2. Renumber would not
    // do here: the copy is still in the list and in _pagesAmount.
    for (std::size_t i = 0; i < _pages.size(); ++i)
        _pages[i]->PageBox().SetText(fmt::format("{0}/{1}", i < removed ? i + 1 : i, remaining));
    Page& copy = found->Require();
    if (Page* original = copy.OriginalPage())
        original->DelSavedText();
    GetScene().Destroy(copy.Owner());
    // Invalidates `found`, so it follows the last use of the entry.
    _pages.erase(found);
    --_pagesAmount;
    if (_pagesAmount == 0)
        CreateInfoPage();
}

void Section::CreateInfoPage() {
    engine::Scene& scene = GetScene();
    engine::Node& info = scene.Instantiate(*_savedTextsInfoPagePrefab, _pagesParent.Require());
    // Kept so that CreateSavedPage can destroy it.
    _infoPage = &info;
    auto& button = ComponentOfChild<engine::Button>(info, MainController::BackButtonName, "Button");
    // The listener holds the scene, not this section, and looks the controller up at the click.
    engine::Scene* scenePtr = &scene;
    button.OnClick().AddListener(
        [scenePtr] { MainController::TheOne(*scenePtr).OpenChapter(MainController::Chapter::Start, true); });
}
