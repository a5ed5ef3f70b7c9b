#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"
#include "texts/Translator.h"

#include <vector>

namespace engine {
class Node;
class SnappingCarousel;
} // namespace engine

class Page;

// A section of the book: its pages side by side in a snapping carousel. Leaving a page
// closes the player and resets that page. The saved-texts section is a Section too, whose
// pages are saved copies (book/SectionSavedPages.cpp) and which shows an info page while
// it holds none.
class Section : public engine::Component {
public:
    using Languages = Translator::Languages;

    // The section's pages in carousel order; the list itself, not a copy.
    const std::vector<engine::Ref<Page>>& Pages() const { return _pages; }
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    int PagesAmount() const { return _pagesAmount; }
    void SetPagesAmount(int amount) { _pagesAmount = amount; }
    int CurrentPage() const { return _currentPage; }
    // Resets the page that was current (also when it is `index` again), then stores `index`.
    void SetCurrentPage(int index);
    engine::Node* InfoPage() const { return _infoPage.Get(); }

    // Builds PagesAmount pages numbered "i/n", taking page text IDs from the generated-pages counter.
    void CreateStandartPages();
    // Bound in the scene; an index not below the page count is ignored.
    void OpenPage(int index);

    // Saved copies (book/SectionSavedPages.cpp).
    void CreateSavedPage(int sectionID, int pageID, int textID, Languages language, Page* originalPage);
    void DestroySavedPage(int textID);
    void CreateInfoPage();

    static void Describe(engine::ClassTable<Section>& table);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void ResetPage(int index);
    // Once per section: the carousel's selection change closes the player and resets the page left.
    void AttachPageChangeHandler();
    void OnPageChange();
    // Counter of copy i: "i + 1/PagesAmount".
    void Renumber();

    engine::TemplateRef _pagePrefab;
    engine::TemplateRef _savedTextsInfoPagePrefab;
    engine::Ref<engine::Node> _pagesParent;
    engine::Ref<engine::SnappingCarousel> _scroll;
    engine::Ref<engine::Node> _infoPage;
    std::vector<engine::Ref<Page>> _pages;
    int _currentPage { 0 };
    int _id { 0 };
    int _pagesAmount { 0 };
    bool _pageChangeHandlerAttached { false };
};
