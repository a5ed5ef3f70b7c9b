#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecFwd.h"
#include "platform/scene/JsonFwd.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"
#include "texts/Translator.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

class Page;
class Section;

// The root of the app: builds the book (nine sections, the questions page, the saved-texts
// section, the restore of saved pages), switches the four chapters, steps back on the
// phone's keys, and keeps the saved lists and their stored record. One lives in the scene.
//
class MainController : public engine::Component {
public:
    // The four chapters by their place in `chapters`: the start screen, the menu a section
    // page returns to, the sections' pages, the saved pages.
    enum class Chapter { Start = 0, Menu = 1, Book = 2, Saved = 3 };
    // The child of the questions page and of the info page whose button leads back.
    static constexpr const char* BackButtonName { "Back" };

    using Languages = Translator::Languages;

    static constexpr int TargetFrameRate { 90 };
    static constexpr int SectionCount { 9 };
    // Preferences key of the stored record.
    static constexpr const char* SaveKey { "Save" };

    // The saved lists as they are stored under "Save" (book/SaveRecord.cpp).
    class Save {
    public:
        static constexpr int InitialSlots { 60 };

        Save();

        int AmountOfSavedPages() const { return _amountOfSavedPages; }
        void SetAmountOfSavedPages(int amount) { _amountOfSavedPages = amount; }
        const std::vector<int>& SectionsID() const { return _sectionsID; }
        void SetSectionsID(std::vector<int> ids) { _sectionsID = std::move(ids); }
        const std::vector<int>& PageID() const { return _pageID; }
        void SetPageID(std::vector<int> ids) { _pageID = std::move(ids); }
        const std::vector<int>& TextID() const { return _textID; }
        void SetTextID(std::vector<int> ids) { _textID = std::move(ids); }
        const std::vector<int>& LanguageID() const { return _languageID; }
        void SetLanguageID(std::vector<int> ids) { _languageID = std::move(ids); }

        // Compact JSON, the five fields in declaration order.
        std::string ToJson() const;
        // Throws std::invalid_argument when the text is no JSON object with the five fields
        // as an int and four int arrays (white space and key order do not matter).
        static Save FromJson(const std::string& text);

    private:
        int _amountOfSavedPages { 0 };
        std::vector<int> _sectionsID;
        std::vector<int> _pageID;
        std::vector<int> _textID;
        std::vector<int> _languageID;
    };

    // Pages built so far by all sections, standard pages and saved copies alike; the next
    // standard page's text ID. 0 when the app starts and never reset while it runs. The count
    // is the app's scene's, so a second app in the same process (Android keeps the process
    // between launches) numbers its book from 0 again.
    static int NumberOfGeneratedPages(engine::Scene& scene);
    static void CountGeneratedPage(engine::Scene& scene);

    MainController();

    // Deactivates every chapter, activates `chapter` and records its position (−1 when it
    // is not one of the chapters).
    void OpenChapter(engine::Node* chapter);
    // With closeOtherChapters, deactivates every chapter and records `chapterID` first.
    void OpenChapter(int chapterID, bool closeOtherChapters);
    void OpenChapter(Chapter chapter, bool closeOtherChapters) {
        OpenChapter(static_cast<int>(chapter), closeOtherChapters);
    }
    engine::Node& ChapterNode(Chapter chapter) const;
    // Shows section `sectionID` (9: the questions page) alone; any other index shows none.
    void OpenSection(int sectionID);
    // Opens alone the chapter the back key would open, but never quits.
    void OpenPreviousChapter();
    // What the back key does: quits from the start screen, else opens alone the chapter
    // before, closing the player when it leaves the pages. The phone's keys call it on
    // Android; a desktop's keys call it from their own layer.
    void StepBack();
    // The screens beyond the chapters (find/'s contents and search, the settings), opened alone
    // like a chapter; opening a chapter closes them. Back from the contents and the search
    // opens the menu, as from any object outside the chapters; back from the settings returns
    // to the chapter they were opened from (the start screen or the menu).
    void OpenContents() { OpenScreen(0); }
    void OpenSearch() { OpenScreen(1); }
    void OpenSettings();
    // The transcription's key opens over whatever is shown and closes back onto it: the page
    // it was opened from stays where it was, as no chapter closes (a section shown again would
    // start over on its first page). The back key closes it first.
    void OpenKey();
    void CloseKey();
    bool KeyIsOpen() const;
    // Opens the page the reader was last on; what that is, find/RememberedPlace knows and
    // installs here. Nothing happens until it does.
    void Continue() {
        if (_continue)
            _continue();
    }
    void SetContinue(std::function<void()> handler) { _continue = std::move(handler); }
    // The save toggle, keyed by page text ID (book/MainControllerSaves.cpp).
    void SaveText(int sectionID, int pageID, int textID, Languages language, Page* originalPage);

    int ChapterIsOpenNowID() const { return _chapterIsOpenNowID; }
    // The chapter back leads to from the settings; −1 while they are not open, or were opened
    // from another screen.
    int SettingsOpenedFrom() const { return _settingsOpenedFrom; }
    const std::vector<engine::Ref<engine::Node>>& Chapters() const { return _chapters; }
    const std::vector<engine::Ref<engine::Node>>& Sections() const { return _sections; }
    Section* SavedTextsSection() const { return _savedTextsSection.Get(); }
    const std::vector<int>& SavedSectionIDs() const { return _savedSectionIDs; }
    const std::vector<int>& SavedPageIDs() const { return _savedPageIDs; }
    const std::vector<int>& SavedTextIDs() const { return _savedTextIDs; }
    const std::vector<int>& SavedLanguageIDs() const { return _savedLanguageIDs; }
    const Save& Saves() const { return saves; }

    // Handlers of the to-menu buttons (one for section pages, one for saved copies) and of
    // the questions page's button; they act on the one controller and player of `scene`.
    static void ToMenuFromSectionPage(engine::Scene& scene);
    static void ToMenuFromSavedCopy(engine::Scene& scene);
    static void ToMenuFromQuestionsPage(engine::Scene& scene);
    // The one active controller of `scene`; throws std::logic_error when there is none.
    static MainController& TheOne(engine::Scene& scene);

    static void Describe(engine::ClassTable<MainController>& table);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    // The chapter the back key leads to from the chapter recorded as open.
    Chapter PreviousChapter() const;
    void OpenScreen(int screen);
    void CloseScreens();
    // The saved lists to the record, and the record to the scene's storage of saved pages.
    // False when the lists did not reach the storage.
    bool SaveData();
    // One entry of the saved lists and its copy, added last or removed at position k.
    void AddSavedPage(int sectionID, int pageID, int textID, Languages language, Page* originalPage);
    void RemoveSavedPage(std::size_t k);
    // Rebuilds the saved copies that the storage read, or shows the info page.
    void RestoreSaves();

    std::vector<engine::Ref<engine::Node>> _chapters;
    // Screens beyond the four chapters: 0 the contents, 1 the search, 2 the settings, 3 the
    // transcription's key.
    std::vector<engine::Ref<engine::Node>> _screens;
    int _settingsOpenedFrom { -1 };
    std::function<void()> _continue;
    engine::TemplateRef _sectionPrefab;
    engine::TemplateRef _questionsPagePrefab;
    engine::Ref<engine::Node> _sectionsParent;
    engine::Ref<engine::Node> _savedTextsParent;
    std::vector<int> _pageAmountInSections;
    int _chapterIsOpenNowID { 0 };
    engine::Ref<Section> _savedTextsSection;
    std::vector<engine::Ref<engine::Node>> _sections;
    Save saves;
    std::vector<int> _savedSectionIDs;
    std::vector<int> _savedPageIDs;
    std::vector<int> _savedTextIDs;
    std::vector<int> _savedLanguageIDs;
    // While the stored record is being rebuilt the toggle does not write it back.
    bool _restoring { false };
    // Set once the restore has rebuilt every stored entry; nothing is written before.
    bool _restored { false };
};

namespace engine {
// The record as the stored JSON object, in dumps and descriptions alike.
template <> struct FieldCodec<MainController::Save> {
    static void Read(const Json& v, MainController::Save& out, LoadContext& c);
    static Json Write(const MainController::Save& v, const AssetLibrary*);
};
} // namespace engine
