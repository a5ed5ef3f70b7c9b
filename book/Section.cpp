/*
 * Fills a section with pages and keeps the current one in step with the carousel.
 * CreateStandartPages needs the section's ID and page amount set beforehand, since it writes both
 * into the pages. After that a selection change drives the state: the player is closed, the page
 * left is reset and the new index stored. OpenPage only asks the carousel to scroll and leaves
 * _currentPage to that handler.
 */
#include "book/Section.h"

#include "book/MainController.h"
#include "book/Page.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SnappingCarousel.h"
#include "platform/ui/TextLabel.h"
#include "recitation/AudioConrol.h"

#include <fmt/format.h>

#include <stdexcept>

void Section::SetCurrentPage(int index) {
    // Must come before the assignment, while _currentPage still names the page being left.
    ResetPage(_currentPage);
    _currentPage = index;
}

void Section::CreateStandartPages() {
    // PagesAmount is read anew before each pass.
    for (int i = 0; i < _pagesAmount; ++i) {
        engine::Node& node = GetScene().Instantiate(*_pagePrefab, _pagesParent.Require());
        Page* page = node.GetComponent<Page>();
        if (!page)
            throw std::logic_error("the page template " + _pagePrefab.Get()->Name() +
                                   " has no Page on its top node");
        // Read before CountGeneratedPage counts this page: with 12 pages counted so far, a section
        // of three gets text IDs 12, 13 and 14, while its page IDs run from 0 to 2 and its boxes
        // from 1/3 to 3/3.
        page->SetTextsID(MainController::NumberOfGeneratedPages(GetScene()));
        page->PageBox().SetText(fmt::format("{0}/{1}", i + 1, _pagesAmount));
        page->SetOriginality(Page::PageType::original);
        page->SetID(i);
        page->SetParentSectionID(_id);
        MainController::CountGeneratedPage(GetScene());
        _pages.emplace_back(page);
    }
    AttachPageChangeHandler();
}

void Section::AttachPageChangeHandler() {
    // CreateSavedPage comes here for each copy; without the flag each would add another listener.
    if (_pageChangeHandlerAttached)
        return;
    _pageChangeHandlerAttached = true;
    engine::Ref<Section> self(this);
    _scroll->OnSelectionChange().AddListener([self](int) { self->OnPageChange(); });
}

void Section::OnPageChange() {
    AudioConrol* player = GetScene().FindOne<AudioConrol>();
    if (!player)
        throw std::logic_error("the scene has no active AudioConrol to close");
    player->CloseTurntable();
    SetCurrentPage(_scroll->SelectedIndex());
}

// DestroySavedPage does not touch _currentPage, so it may lie past the end: at index 2 with two
// copies left, nothing is reset.
void Section::ResetPage(int index) {
    // A negative index never comes from the carousel; it is ignored like one past the end.
    if (_pages.empty() || index < 0 || index >= static_cast<int>(_pages.size()))
        return;
    _pages[static_cast<std::size_t>(index)]->ResetPage();
}

void Section::OpenPage(int index) {
    if (index >= static_cast<int>(_pages.size()))
        return;
    _scroll->ScrollToIndex(index);
}

void Section::OnStart() { _scroll->StartAutoArranging(_pagesParent.Require()); }

void Section::OnEnable() {
    // Every time it is shown, a section opens on its first page.
    if (!_pages.empty())
        _scroll->ScrollToIndex(0);
}

// OpenPage is listed as an operation so that the scene can bind to it.
void Section::Describe(engine::ClassTable<Section>& table) {
    table.Field("pagePrefab", &Section::_pagePrefab)
        .Field("savedTextsInfoPagePrefab", &Section::_savedTextsInfoPagePrefab)
        .Field("pagesParent", &Section::_pagesParent)
        .Field("scroll", &Section::_scroll)
        .Field("infoPage", &Section::_infoPage)
        .Field("pages", &Section::_pages)
        .Field("currentPage", &Section::_currentPage)
        .Field("id", &Section::_id)
        .Field("pagesAmount", &Section::_pagesAmount)
        .Field("pageChangeHandlerAttached", &Section::_pageChangeHandlerAttached)
        .Operation("OpenPage", &Section::OpenPage);
}
