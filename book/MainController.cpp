/*
 * Builds the book's nodes once at creation, then navigates by switching nodes active and inactive.
 * Both OpenChapter overloads close the extra screens first when they replace what is shown, and
 * record the index of the opened chapter in _chapterIsOpenNowID. PreviousChapter derives the way
 * back from that number and from _settingsOpenedFrom, so every navigation that closes the other
 * chapters has to keep the record true. The static to-menu handlers find the controller and the
 * player through the scene at the moment of the click.
 */
#include "book/MainController.h"

#include "book/ChildLookup.h"
#include "book/Page.h"
#include "book/Section.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "recitation/AudioConrol.h"

#include <algorithm>
#include <stdexcept>

namespace {
// The place of the transcription's key among the screens.
constexpr std::size_t KeyScreen { 3 };

// Held in the scene's context rather than in a static variable, which ties the count to one scene.
struct GeneratedPages {
    int count { 0 };
};

AudioConrol& ThePlayer(engine::Scene& scene) {
    AudioConrol* player = scene.FindOne<AudioConrol>();
    if (!player)
        throw std::logic_error("the scene has no active AudioConrol");
    return *player;
}

// className serves only the error text, which names the node's path so that a prefab lacking the
// component can be found.
template <class T> T& ComponentOf(engine::Node& node, const char* className) {
    T* found = node.GetComponent<T>();
    if (!found)
        throw std::logic_error(node.Path() + " has no " + className);
    return *found;
}
} // namespace

int MainController::NumberOfGeneratedPages(engine::Scene& scene) {
    return scene.Context<GeneratedPages>().count;
}

void MainController::CountGeneratedPage(engine::Scene& scene) { ++scene.Context<GeneratedPages>().count; }

// Gives the list nine zeros as a default; the list is also a described field, and OnCreate builds
// as many sections as it holds entries.
MainController::MainController() : _pageAmountInSections(SectionCount, 0) {}

MainController& MainController::TheOne(engine::Scene& scene) {
    MainController* controller = scene.FindOne<MainController>();
    if (!controller)
        throw std::logic_error("the scene has no active MainController");
    return *controller;
}

// The order matters: sections take the first indices of _sections, the questions page the one
// after them, and the restore comes last because it fills the saved section and refers to the
// pages built here.
void MainController::OnCreate() {
    engine::Scene& scene = GetScene();
    scene.SetTargetFrameRate(TargetFrameRate);
    // In index order, so page text IDs run through the book section by section.
    for (std::size_t i = 0; i < _pageAmountInSections.size(); ++i) {
        engine::Node& node = scene.Instantiate(*_sectionPrefab, _sectionsParent.Require());
        _sections.emplace_back(&node);
        auto& section = ComponentOf<Section>(node, "Section");
        section.SetID(static_cast<int>(i));
        // ID and page amount are set before the pages are created from them.
        section.SetPagesAmount(_pageAmountInSections[i]);
        section.CreateStandartPages();
    }

    engine::Node& questions = scene.Instantiate(*_questionsPagePrefab, _sectionsParent.Require());
    _sections.emplace_back(&questions);
    // The listener captures the scene, not this controller, and looks the controller up on each
    // click.
    engine::Scene* scenePtr = &scene;
    ComponentOfChild<engine::Button>(questions, BackButtonName, "Button").OnClick().AddListener([scenePtr] {
        ToMenuFromQuestionsPage(*scenePtr);
    });

    engine::Node& saved = scene.Instantiate(*_sectionPrefab, _savedTextsParent.Require());
    // Kept out of _sections, so OpenSection neither shows nor hides it.
    _savedTextsSection = &ComponentOf<Section>(saved, "Section");

    RestoreSaves();
}

void MainController::OnStart() {
    // Has to come first, since it deactivates all chapters. The two activations after it bypass
    // OpenChapter, so the recorded chapter stays 0, the start screen.
    OpenChapter(&ChapterNode(Chapter::Start));
    ChapterNode(Chapter::Book).SetActive(true);
    ChapterNode(Chapter::Saved).SetActive(true);
}

void MainController::OnFrame() {
    if (!GetScene().IsAndroid())
        return;
    const engine::KeyInput& keys = GetScene().Keys();
    bool back = keys.WentDown(engine::KeyCode::Home) || keys.WentDown(engine::KeyCode::Escape) ||
                keys.WentDown(engine::KeyCode::Menu);
    if (back)
        StepBack();
}

void MainController::StepBack() {
    // The key lies over a chapter, so one step back removes only the key and leaves the chapter
    // and the player alone.
    if (KeyIsOpen()) {
        CloseKey();
        return;
    }
    // The start screen's own flag decides: after start-up chapters 2 and 3 are active too.
    if (ChapterNode(Chapter::Start).ActiveSelf()) {
        GetScene().Quit();
        return;
    }
    // Stepping back from the pages leaves them as their to-menu buttons do, closing the
    // player: it has no close control of its own on the menu and the start screen.
    bool fromPages = _chapterIsOpenNowID == static_cast<int>(Chapter::Book) ||
                     _chapterIsOpenNowID == static_cast<int>(Chapter::Saved);
    // fromPages is worked out before this call because the call overwrites _chapterIsOpenNowID.
    OpenChapter(PreviousChapter(), true);
    if (fromPages)
        ThePlayer(GetScene()).CloseTurntable();
}

MainController::Chapter MainController::PreviousChapter() const {
    // Settings opened from the start screen leave −1 as the open chapter and 0 as the origin, so
    // back gives Start. The contents screen also leaves −1, but with origin −1 it falls through to
    // Menu.
    if (_chapterIsOpenNowID == -1 && _settingsOpenedFrom >= 0)
        return static_cast<Chapter>(_settingsOpenedFrom);
    bool toStart = _chapterIsOpenNowID == static_cast<int>(Chapter::Menu) ||
                   _chapterIsOpenNowID == static_cast<int>(Chapter::Saved);
    return toStart ? Chapter::Start : Chapter::Menu;
}

engine::Node& MainController::ChapterNode(Chapter chapter) const {
    return _chapters.at(static_cast<std::size_t>(chapter)).Require();
}

void MainController::OpenChapter(engine::Node* chapter) {
    // Checked before anything changes: a control bound without its object closes nothing.
    if (!chapter)
        throw engine::MissingReference("OpenChapter needs a scene object");
    // Runs before the activation below because OpenScreen passes a screen here as `chapter`;
    // closing afterwards would hide it again.
    CloseScreens();
    for (const auto& each : _chapters)
        each->SetActive(false);
    chapter->SetActive(true);
    auto found =
        std::find_if(_chapters.begin(), _chapters.end(),
                     [chapter](const engine::Ref<engine::Node>& each) { return each.Get() == chapter; });
    // The distance from the beginning is the chapter's index: the third entry gives 2, while a
    // screen, absent from the list, gives −1.
    _chapterIsOpenNowID = found == _chapters.end() ? -1 : static_cast<int>(found - _chapters.begin());
}

void MainController::OpenChapter(int chapterID, bool closeOtherChapters) {
    if (closeOtherChapters) {
        CloseScreens();
        for (const auto& each : _chapters)
            each->SetActive(false);
        _chapterIsOpenNowID = chapterID;
    }
    // Without closeOtherChapters this only adds a visible chapter; the recorded one stays as it
    // was.
    _chapters.at(static_cast<std::size_t>(chapterID))->SetActive(true);
}

void MainController::OpenSection(int sectionID) {
    for (const auto& each : _sections)
        each->SetActive(false);
    // With nine sections and the questions page the valid range is 0 to 9; −1 or 10 leaves all of
    // them hidden.
    if (sectionID >= 0 && sectionID < static_cast<int>(_sections.size()))
        _sections[static_cast<std::size_t>(sectionID)]->SetActive(true);
}

void MainController::OpenPreviousChapter() { OpenChapter(PreviousChapter(), true); }

void MainController::OpenScreen(int screen) {
    OpenChapter(_screens.at(static_cast<std::size_t>(screen)).Get());
}

void MainController::OpenSettings() {
    // Recorded after the screen is open: opening it closes the screens, which forgets it.
    int from = _chapterIsOpenNowID;
    OpenScreen(2);
    // Opened from the contents or the search, `from` is −1, and back then leads to the menu.
    _settingsOpenedFrom = from;
}

// Goes around OpenChapter on purpose of state: the recorded chapter and the settings' origin both
// survive the key.
void MainController::OpenKey() { _screens.at(KeyScreen).Require().SetActive(true); }

void MainController::CloseKey() { _screens.at(KeyScreen).Require().SetActive(false); }

bool MainController::KeyIsOpen() const {
    // A scene with fewer than four screens, or an empty entry, counts as a closed key instead of
    // raising an error, as StepBack asks this on each step.
    engine::Node* key = _screens.size() > KeyScreen ? _screens[KeyScreen].Get() : nullptr;
    return key && key->ActiveSelf();
}

void MainController::CloseScreens() {
    // Both OpenChapter overloads come through here when they replace the view, so the origin lasts
    // only while the settings are the latest thing opened.
    _settingsOpenedFrom = -1;
    for (const auto& each : _screens) {
        if (engine::Node* node = each.Get())
            node->SetActive(false);
    }
}

void MainController::ToMenuFromSectionPage(engine::Scene& scene) {
    TheOne(scene).OpenChapter(Chapter::Menu, true);
    ThePlayer(scene).CloseTurntable();
}

void MainController::ToMenuFromSavedCopy(engine::Scene& scene) {
    // Goes to the start screen, not the menu, matching what PreviousChapter answers for the saved
    // chapter.
    TheOne(scene).OpenChapter(Chapter::Start, true);
    ThePlayer(scene).CloseTurntable();
}

// Leaves the player as it is: a recitation started from the questions page goes on.
void MainController::ToMenuFromQuestionsPage(engine::Scene& scene) {
    TheOne(scene).OpenChapter(Chapter::Menu, true);
}

// The strings are the names under which fields and operations are described. OpenChapter is
// overloaded, so the cast selects the version taking a node; the restore flags and the continue
// handler are not described.
void MainController::Describe(engine::ClassTable<MainController>& table) {
    table.Field("chapters", &MainController::_chapters)
        .Field("screens", &MainController::_screens)
        .Field("sectionPrefab", &MainController::_sectionPrefab)
        .Field("questionsPagePrefab", &MainController::_questionsPagePrefab)
        .Field("sectionsParent", &MainController::_sectionsParent)
        .Field("savedTextsParent", &MainController::_savedTextsParent)
        .Field("pageAmountInSections", &MainController::_pageAmountInSections)
        .Field("chapterIsOpenNowID", &MainController::_chapterIsOpenNowID)
        .Field("settingsOpenedFrom", &MainController::_settingsOpenedFrom)
        .Field("savedTextsSection", &MainController::_savedTextsSection)
        .Field("sections", &MainController::_sections)
        .Field("saves", &MainController::saves)
        .Field("savedSectionIDs", &MainController::_savedSectionIDs)
        .Field("savedPageIDs", &MainController::_savedPageIDs)
        .Field("savedTextIDs", &MainController::_savedTextIDs)
        .Field("savedLanguageIDs", &MainController::_savedLanguageIDs)
        .Operation("OpenChapter",
                   static_cast<void (MainController::*)(engine::Node*)>(&MainController::OpenChapter))
        .Operation("OpenSection", &MainController::OpenSection)
        .Operation("OpenPreviousChapter", &MainController::OpenPreviousChapter)
        .Operation("OpenContents", &MainController::OpenContents)
        .Operation("OpenSearch", &MainController::OpenSearch)
        .Operation("OpenSettings", &MainController::OpenSettings)
        .Operation("Continue", &MainController::Continue)
        .Operation("OpenKey", &MainController::OpenKey)
        .Operation("CloseKey", &MainController::CloseKey);
}
