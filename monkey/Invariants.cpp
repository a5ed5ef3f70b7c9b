/*
 * Compares the book's state, as the scene holds it, with the saved lists and reports the first
 * rule that does not hold, or nothing when all do. CheckBook reads the lists once and runs the
 * checks in a fixed order: the lists themselves, the copies made from them, the pages of the
 * sections, the text registry and the player panel. The order matters, because the check of the
 * copies indexes all four lists with one counter and relies on CheckLists having proved them
 * equally long and pointing at real pages. CheckStoredRecord stands apart and compares the lists
 * with what the preferences hold.
 */
#include "monkey/Invariants.h"

#include "book/MainController.h"
#include "book/Page.h"
#include "book/Section.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SnappingCarousel.h"
#include "platform/ui/TextLabel.h"
#include "recitation/AudioConrol.h"
#include "texts/TextCatalogue.h"
#include "texts/TranslatedText.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace monkey {

namespace {

// How far the panel may stand past a position: the slide's float steps, nothing more.
constexpr float PanelSlack { 0.01F };

std::optional<Violation> Fail(const char* invariant, std::string detail) {
    return Violation { invariant, std::move(detail) };
}

// Gives null for an index outside the book as well as for a section that is gone, so numbers taken
// from the saved lists can be looked up before anything has proved them valid.
Section* SectionAt(const MainController& controller, int index) {
    if (index < 0 || index >= MainController::SectionCount ||
        index >= static_cast<int>(controller.Sections().size()))
        return nullptr;
    engine::Node* node = controller.Sections()[static_cast<std::size_t>(index)].Get();
    return node ? node->GetComponent<Section>() : nullptr;
}

// Section and page numbers are both bounded here; a bad section number ends in null just as a bad
// page number does.
Page* PageAt(const MainController& controller, int section, int page) {
    Section* s = SectionAt(controller, section);
    if (!s || page < 0 || page >= static_cast<int>(s->Pages().size()))
        return nullptr;
    return s->Pages()[static_cast<std::size_t>(page)].Get();
}

// Which of the save button's two pictures the page shows: 0, 1, or −1 for neither.
int SavePicture(const Page& page) {
    engine::Button* button = page.SaveTextButton();
    const auto& sprites = page.SaveButtonSprites();
    // The answer is used as saved or not saved, so a list of other than two pictures has no
    // meaning and counts as neither.
    if (!button || sprites.size() != 2)
        return -1;
    auto* image = button->Owner().GetComponent<engine::Image>();
    if (!image || !image->Picture())
        return -1;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (image->Picture() == sprites[i])
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<Violation> CheckLists(const MainController& controller, const SavedLists& lists) {
    std::size_t n = lists.texts.size();
    // Must come first: the loop below, and later CheckCopies, read all four lists at the same
    // index.
    if (lists.sections.size() != n || lists.pages.size() != n || lists.languages.size() != n)
        return Fail("saved lists of equal length", Describe(lists));
    std::set<int> seen;
    for (std::size_t i = 0; i < n; ++i) {
        // Section and page say where the entry points, the text number says what should be there.
        // An entry whose position exists but holds another text is a violation too.
        Page* page = PageAt(controller, lists.sections[i], lists.pages[i]);
        if (!page || page->TextsID() != lists.texts[i])
            return Fail("saved entries name pages of the book",
                        fmt::format("entry {} (section {}, page {}, text {}) is no page of the book", i,
                                    lists.sections[i], lists.pages[i], lists.texts[i]));
        if (lists.languages[i] < 0 || lists.languages[i] >= TextTable::RowCount)
            return Fail("saved entries name pages of the book",
                        fmt::format("entry {} has language {}", i, lists.languages[i]));
        // insert reports false in second when the number is already in the set, so the second
        // entry for the same text is the one named.
        if (!seen.insert(lists.texts[i]).second)
            return Fail("saved entries name pages of the book",
                        fmt::format("text {} is saved twice: {}", lists.texts[i], Describe(lists)));
    }
    return std::nullopt;
}

std::optional<Violation> CheckCarousel(const Section& section, std::size_t pages) {
    auto* carousel = section.Owner().GetComponent<engine::SnappingCarousel>();
    if (!carousel)
        return Fail("carousel selection within its pages", section.Owner().Path() + " has no carousel");
    int count = carousel->ElementCount();
    int selected = carousel->SelectedIndex();
    // A selection must lie from 0 to count - 1. With a count of 0 no selection can pass, so a
    // section without pages is reported here.
    if (count != static_cast<int>(pages) || selected < 0 || selected >= count)
        return Fail("carousel selection within its pages",
                    fmt::format("{}: page {} selected of {} in the carousel, {} pages in the section",
                                section.Owner().Path(), selected, count, pages));
    return std::nullopt;
}

// Holds the saved-texts section against the lists entry by entry: copy i must stand at place i and
// carry the text, language and original of entry i. It needs lists that CheckLists has passed.
std::optional<Violation> CheckCopies(const MainController& controller, const SavedLists& lists) {
    Section* saved = controller.SavedTextsSection();
    if (!saved)
        return Fail("copies in list order", "the saved-texts section is gone");
    const auto& copies = saved->Pages();
    std::size_t n = lists.texts.size();
    engine::Node* info = saved->InfoPage();
    // Both sides are yes-or-no answers, so this catches the two faults at once: an info page
    // beside saved copies, and no info page when nothing is saved.
    if ((info != nullptr) != (n == 0))
        return Fail("info page exactly when nothing is saved",
                    fmt::format("{} saved, info page {}", n, info ? info->Path() : "absent"));
    // The section keeps a page count besides its list of pages; both have to agree with the lists.
    if (copies.size() != n || saved->PagesAmount() != static_cast<int>(n))
        return Fail("copies in list order", fmt::format("{} saved, {} copies, a page count of {}", n,
                                                        copies.size(), saved->PagesAmount()));
    if (info && info->SiblingIndex() != 0)
        return Fail("info page exactly when nothing is saved",
                    fmt::format("the info page stands at {} among the saved pages", info->SiblingIndex()));
    // With nothing saved the info page takes the one place in the carousel, so one element is
    // expected rather than none.
    if (auto bad = CheckCarousel(*saved, n == 0 ? 1 : n))
        return bad;
    for (std::size_t i = 0; i < n; ++i) {
        Page* copy = copies[i].Get();
        if (!copy)
            return Fail("copies in list order", fmt::format("copy {} is gone", i));
        // The place in the tree is checked apart from the place in the list, since a node left
        // over or inserted among the copies would shift the ones after it.
        if (copy->Owner().SiblingIndex() != static_cast<int>(i))
            return Fail("copies in list order",
                        fmt::format("copy {} stands at {} in the carousel", i, copy->Owner().SiblingIndex()));
        if (copy->TextsID() != lists.texts[i] ||
            static_cast<int>(copy->SavedLanguage()) != lists.languages[i])
            return Fail("copies in list order",
                        fmt::format("copy {} has text {} in language {}; the lists: {}", i, copy->TextsID(),
                                    static_cast<int>(copy->SavedLanguage()), Describe(lists)));
        if (copy->Originality() != Page::PageType::copy)
            return Fail("copies in list order", fmt::format("copy {} is not marked as a copy", i));
        // Counters start at 1 while the index starts at 0: the first of three copies shows "1/3".
        std::string counter = fmt::format("{}/{}", i + 1, n);
        if (copy->PageBox().Text() != counter)
            return Fail("counters k/N on the copies",
                        fmt::format("copy {} shows \"{}\", not \"{}\"", i, copy->PageBox().Text(), counter));
        // A copy exists only for a saved text, so its button has to show picture 1; the -1 for
        // neither picture fails as well.
        if (SavePicture(*copy) != 1)
            return Fail("save button shows whether the page is saved",
                        fmt::format("copy {} shows save picture {}", i, SavePicture(*copy)));
        // CheckLists has found a page at this position, so a copy that has lost its original and
        // gives null fails the comparison.
        Page* original = PageAt(controller, lists.sections[i], lists.pages[i]);
        if (copy->OriginalPage() != original)
            return Fail("copies in list order",
                        fmt::format("copy {} has another original than section {} page {}", i,
                                    lists.sections[i], lists.pages[i]));
    }
    return std::nullopt;
}

// Goes the other way round from CheckCopies: from each page in the book to the lists, which also
// finds a page that shows as saved with no entry behind it.
std::optional<Violation> CheckSectionPages(const MainController& controller, const SavedLists& lists) {
    // The order of the entries plays no part here, only whether a text is among them.
    std::set<int> saved(lists.texts.begin(), lists.texts.end());
    for (int s = 0; s < MainController::SectionCount; ++s) {
        Section* section = SectionAt(controller, s);
        if (!section)
            return Fail("save button shows whether the page is saved", fmt::format("section {} is gone", s));
        if (auto bad = CheckCarousel(*section, section->Pages().size()))
            return bad;
        for (std::size_t p = 0; p < section->Pages().size(); ++p) {
            Page* page = section->Pages()[p].Get();
            if (!page)
                return Fail("save button shows whether the page is saved",
                            fmt::format("page {} of section {} is gone", p, s));
            std::string counter = fmt::format("{}/{}", p + 1, section->Pages().size());
            if (page->PageBox().Text() != counter)
                return Fail("counters k/N on the section pages",
                            fmt::format("section {} page {} shows \"{}\", not \"{}\"", s, p,
                                        page->PageBox().Text(), counter));
            bool isSaved = saved.contains(page->TextsID());
            int picture = SavePicture(*page);
            // The picture and the page's own flag are compared with the lists separately, so one
            // that was updated without the other is caught. A picture of -1 fails for saved and
            // unsaved pages alike.
            if (picture != (isSaved ? 1 : 0) || page->TextSaved() != isSaved)
                return Fail("save button shows whether the page is saved",
                            fmt::format("section {} page {} (text {}) {} saved, shows picture {}, flag {}", s,
                                        p, page->TextsID(), isSaved ? "is" : "is not", picture,
                                        page->TextSaved()));
        }
    }
    return std::nullopt;
}

std::optional<Violation> CheckPlayer(engine::Scene& scene) {
    AudioConrol* player = scene.FindOne<AudioConrol>();
    if (!player || !player->TurntablePanel())
        return Fail("player panel between its positions", "the scene has no player panel");
    engine::Vec2 at = player->TurntablePanel()->Rect().AnchoredPosition();
    float low = AudioConrol::HiddenPosition.y - PanelSlack;
    float high = AudioConrol::ShownPosition.y + PanelSlack;
    // The height may lie anywhere between the two positions, as it does during a slide, with
    // PanelSlack at either end. Sideways there is no slack: x must equal that of the hidden
    // position exactly.
    if (at.y < low || at.y > high || at.x != AudioConrol::HiddenPosition.x)
        return Fail("player panel between its positions",
                    fmt::format("the panel stands at ({}, {})", at.x, at.y));
    return std::nullopt;
}

// Text elements that have registered (been created) and are not destroyed, in the tree under `node`.
std::size_t LiveTextElements(const engine::Node& node) {
    std::size_t count = 0;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        // Inactive nodes and disabled components are counted as well; only creation and
        // destruction decide whether an element belongs in the registry.
        const auto* text = dynamic_cast<const TranslatedText*>(&node.ComponentAt(i));
        if (text && text->IsCreated() && text->Alive())
            ++count;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        count += LiveTextElements(node.Child(i));
    return count;
}

} // namespace

// Works by count. A destroyed element still listed makes the registry the larger, say 41 against
// 40 live; a live one that is not listed makes it the smaller.
std::optional<Violation> CheckTextRegistry(engine::Scene& scene) {
    std::size_t listed = Translator::RegistrySize(scene);
    std::size_t live = LiveTextElements(scene.Root());
    if (listed != live)
        return Fail("the text registry lists the live text elements only",
                    fmt::format("it lists {}, the scene has {} live", listed, live));
    return std::nullopt;
}

SavedLists SavedLists::Of(const MainController& controller) {
    // The values are filled in by position: sections, pages, texts, languages. CheckStoredRecord
    // builds its lists in the same order and compares the two, so a change here has to be made
    // there too.
    return { controller.SavedSectionIDs(), controller.SavedPageIDs(), controller.SavedTextIDs(),
             controller.SavedLanguageIDs() };
}

std::string Describe(const SavedLists& lists) {
    return fmt::format("sections {}, pages {}, texts {}, languages {}", lists.sections, lists.pages,
                       lists.texts, lists.languages);
}

std::optional<Violation> CheckBook(engine::Scene& scene) {
    MainController* controller = scene.FindOne<MainController>();
    // Without a controller there are no lists to read, so this is reported as a violation and the
    // other checks do not run.
    if (!controller)
        return Fail("saved lists of equal length", "the scene has no active MainController");
    SavedLists lists = SavedLists::Of(*controller);
    if (auto bad = CheckLists(*controller, lists))
        return bad;
    if (auto bad = CheckCopies(*controller, lists))
        return bad;
    if (auto bad = CheckSectionPages(*controller, lists))
        return bad;
    if (auto bad = CheckTextRegistry(scene))
        return bad;
    return CheckPlayer(scene);
}

std::optional<Violation> CheckStoredRecord(const engine::PreferencesStore& store, const SavedLists& lists) {
    const char* invariant = "stored record matches the lists";
    // A missing record is a violation even when the lists are empty, so this check fits only once
    // the app has stored its record.
    if (!store.HasKey(MainController::SaveKey))
        return Fail(invariant, "nothing is stored under \"Save\"");
    std::string text = store.ReadString(MainController::SaveKey);
    MainController::Save record;
    try {
        // Only std::invalid_argument is turned into a violation; another exception from the parser
        // would pass through to the caller.
        record = MainController::Save::FromJson(text);
    } catch (const std::invalid_argument& error) {
        return Fail(invariant, fmt::format("the record does not parse ({}): {}", error.what(), text));
    }
    SavedLists stored { record.SectionsID(), record.PageID(), record.TextID(), record.LanguageID() };
    // The record also stores the number of saved pages. Three texts with a stored number of 2 fail
    // here even when the four lists agree.
    if (stored != lists || record.AmountOfSavedPages() != static_cast<int>(lists.texts.size()))
        return Fail(invariant, fmt::format("stored {}; the lists: {}", text, Describe(lists)));
    return std::nullopt;
}

} // namespace monkey
