/*
 * Builds the whole book for a test from a JSON description and runs it on a test clock with a
 * silent player. The constructor registers the classes and fills a temporary folder with a few
 * media files; Start() wires the services to a new scene and loads Description() into it, Frame()
 * moves it on, and Stop() quits and takes it down. The accessors for nodes and components reach
 * into the running scene, so they need Start() first, and what they return ends with Stop(). The
 * folder and the preferences outlast the scene, which lets Restart() show what the book keeps
 * between runs.
 */
#pragma once

#include "book/Block.h"
#include "book/BookClasses.h"
#include "book/HideButton.h"
#include "book/MainController.h"
#include "book/Page.h"
#include "book/Section.h"
#include "platform/headless/SilentAudioPlayer.h"
#include "platform/headless/TestClock.h"
#include "platform/layout/VerticalStack.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/SnappingCarousel.h"
#include "platform/ui/TextLabel.h"
#include "recitation/ArabicTextBlock.h"
#include "recitation/ArabicTextController.h"
#include "recitation/AudioConrol.h"
#include "recitation/RecitationClasses.h"
#include "saved/PreferencesSavedPages.h"
#include "texts/TextsClasses.h"
#include "texts/TranslatedText.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The book as the app builds it, from a small description: four chapters, a controller with
// the page counts given, a page template with an Arabic element and four blocks (button
// title, transcription, translation, Russian) each under its toggle, a section template with
// a carousel, the questions page, the info page, the player and the Arabic pictures'
// registry. The preferences live in a temporary folder that survives Restart().
class BookScene {
public:
    using Languages = Translator::Languages;

    // Pictures of the save button, by content path; their names give their pixel size.
    static constexpr const char* NotSavedSprite { "pictures/10x10.png" };
    static constexpr const char* SavedSprite { "pictures/20x20.png" };
    static constexpr const char* Clip { "clips/tone_1000ms_48k_stereo.ogg" };

    // Does not start the book, so a test can set makeStorage or put preferences in place before
    // Start().
    explicit BookScene(std::vector<int> counts) : _counts(std::move(counts)), _folder(MakeFolder()) {
        RegisterClasses();
        std::filesystem::create_directories(_folder / "content/pictures");
        std::filesystem::create_directories(_folder / "content/clips");
        // One zero byte will do, as the picture loader in Start() takes the size from the name.
        for (const char* picture : { NotSavedSprite, SavedSprite })
            std::ofstream(_folder / "content" / picture).put('\0');
        std::filesystem::copy_file(std::filesystem::path(DUAS_MEDIA_DATA) / "tone_1000ms_48k_stereo.ogg",
                                   _folder / "content" / Clip);
        // Made here and not in Start(), so that one store serves all the starts of this book; and
        // in the body, as _folder is declared further down and is not yet set when this member is
        // initialised.
        preferences = std::make_unique<engine::PreferencesStore>(_folder / "prefs");
    }
    ~BookScene() {
        // The quit step may still write preferences, so the book stops before its folder goes. The
        // error code keeps a failed removal from throwing out of the destructor.
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    // A copy would share the temporary folder, and the first of the two to go would remove it.
    BookScene(const BookScene&) = delete;
    BookScene& operator=(const BookScene&) = delete;

    // Builds the scene; the controller's creation step (the whole book) runs inside.
    void Start() {
        // The services are set on the scene before Load(), because the controller builds the whole
        // book during it; anything set later would come too late for that step.
        scene = std::make_unique<engine::Scene>();
        Translator::UseCatalogueFolder(*scene, DUAS_SOURCE_DIR "/content/texts");
        assets = std::make_unique<engine::AssetLibrary>(_folder / "content");
        assets->SetLoader<engine::AudioClip>(
            [](const std::filesystem::path& file) { return std::make_shared<engine::AudioClip>(file); });
        assets->SetLoader<engine::Picture>([](const std::filesystem::path& file) {
            // "20x20" has its x at index 2: the text before it gives the width 20, the text after
            // it the height 20. std::stoi throws on a name that does not begin with a number.
            std::string stem = file.stem().string();
            std::size_t x = stem.find('x');
            return std::make_shared<engine::Picture>(file, std::stoi(stem.substr(0, x)),
                                                     std::stoi(stem.substr(x + 1)));
        });
        // The scene gets bare pointers; this class owns the objects and keeps them until the scene
        // is gone.
        scene->SetAssets(assets.get());
        scene->SetAudio(&audio);
        scene->SetPreferences(preferences.get());
        SavedPagesStorage::Install(*scene, makeStorage(*scene));
        loop = std::make_unique<engine::FrameLoop>(*scene, clock);
        // Of the five stages the second alone is filled: it moves the silent player on by the
        // frame's seconds.
        loop->SetStages({ {}, [this](double seconds) { audio.Update(seconds); }, {}, {}, {} });
        engine::SceneLoader::Load(*scene, Description(), "book.json");
    }
    // Quits as the app does (the quit step runs), then takes the scene down.
    void Stop() {
        // Nothing to do before the first Start() or after an earlier Stop(); the destructor relies
        // on this.
        if (!scene)
            return;
        // Quit comes first, while the nodes are still active and the services in place. The loop
        // goes before the scene it was built on.
        scene->BroadcastQuit();
        scene->Root().SetActive(false);
        loop.reset();
        scene.reset();
    }
    // References to nodes, pages or sections taken before this dangle after it and have to be
    // fetched again. The player and the clock are not made anew.
    void Restart() {
        Stop();
        Start();
    }

    // Frames of the app's own loop on a test clock: the fixed steps that fell due, start and
    // frame steps, the player's play head, the end of the frame.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            loop->RunFrame();
    }

    // The path starts below the root, without a leading slash, as in "Canvas/Chapter2". The
    // exception names a mistyped path in the test's output.
    engine::Node& At(const std::string& path) {
        engine::Node* node = scene->Root().Find(path);
        if (!node)
            throw std::runtime_error("no node " + path);
        return *node;
    }
    // The component has to be on the node, as the pointer is dereferenced unchecked.
    template <class T> T& Get(const std::string& path) { return *At(path).GetComponent<T>(); }

    MainController& Controller() { return Get<MainController>("Controller"); }
    AudioConrol& Player() { return Get<AudioConrol>("Player"); }
    engine::Node& Chapter(int index) { return At("Canvas/Chapter" + std::to_string(index)); }
    // Counts from 0. at() throws std::out_of_range past the end, and for a negative index too, as
    // the cast turns it into a huge number; PageAt() and Copy() do the same.
    Section& SectionAt(int index) {
        return *Controller().Sections().at(static_cast<std::size_t>(index))->GetComponent<Section>();
    }
    Page& PageAt(int section, int page) {
        return *SectionAt(section).Pages().at(static_cast<std::size_t>(page));
    }
    Section& Saved() { return *Controller().SavedTextsSection(); }
    Page& Copy(int index) { return *Saved().Pages().at(static_cast<std::size_t>(index)); }
    void SwitchLanguage(Languages language) {
        Get<Translator>("Canvas/Language").SwitchLanguage(static_cast<int>(language));
    }
    // Presses the save button of a page as a tap would.
    static void PressSave(Page& page) {
        // Goes straight to the click event, past touch input, so where the page lies on the screen
        // plays no part.
        Child(page, "Bar/Save").GetComponent<engine::Button>()->OnClick().Invoke();
    }
    static void PressToMenu(Page& page) {
        Child(page, "Bar/ToMenu").GetComponent<engine::Button>()->OnClick().Invoke();
    }
    static engine::Node& Child(Page& page, const std::string& path) { return *page.Owner().Find(path); }
    // Gives the file name without its folder, so compare with "20x20.png" and not with SavedSprite
    // as it stands; empty when the image has no picture.
    static std::string SaveSpriteOf(Page& page) {
        const auto& picture = Child(page, "Bar/Save").GetComponent<engine::Image>()->Picture();
        return picture ? picture->File().filename().string() : "";
    }
    // The texts shown by blocks 1 to 3 of a page.
    static std::vector<std::string> BlockTexts(Page& page) {
        // Starts at 1 because block 0 is the button title; the rest come as transcription,
        // translation, Russian.
        std::vector<std::string> texts;
        for (std::size_t i = 1; i < page.Blocks().size(); ++i)
            texts.push_back(page.Blocks()[i]->Text()->TextBox()->Text());
        return texts;
    }
    // The shipped catalogue's cell, read apart from any scene.
    static std::string Cell(Translator::BlockType type, Languages language, int id) {
        // Loaded once for the whole test program, on the first call. Expected words taken from
        // here keep a test from comparing the scene's translator with itself.
        static const TextCatalogue catalogue = TextCatalogue::Load(DUAS_SOURCE_DIR "/content/texts");
        return catalogue.At(static_cast<int>(type), static_cast<int>(language), id);
    }

    std::filesystem::path PreferencesFolder() const { return _folder / "prefs"; }

    // Where the book keeps its saved pages: the app's own unless a test gives another.
    std::function<std::unique_ptr<SavedPagesStorage>(engine::Scene&)> makeStorage { [](engine::Scene& s) {
        // Called in each Start(), so a change made while the book runs takes effect with the next
        // Restart().
        return std::make_unique<PreferencesSavedPages>(s);
    } };
    // Members are destroyed from the last one up: the loop before the scene, and the scene before
    // the assets, preferences and player it points to.
    engine::SilentAudioPlayer audio;
    std::unique_ptr<engine::PreferencesStore> preferences;
    std::unique_ptr<engine::AssetLibrary> assets;
    std::unique_ptr<engine::Scene> scene;
    engine::TestClock clock;
    std::unique_ptr<engine::FrameLoop> loop;

private:
    // As the app registers them (app/RegisterClasses.cpp), the modules the book stands on.
    static void RegisterClasses() {
        // The registry is one for the whole program, and this runs again for each BookScene. The
        // classes named in the description have to be registered before Load() meets them.
        auto& registry = engine::ClassRegistry::Instance();
        engine::RegisterUiClasses(registry);
        RegisterTextsClasses(registry);
        RegisterRecitationClasses(registry);
        RegisterBookClasses(registry);
    }

    // The braces follow the JSON library's rule: a list made up entirely of pairs that begin with
    // a string becomes an object, another list an array. So a single component or child needs a
    // further pair of braces to be a list of one.
    static engine::Json Button(const std::string& name) {
        return { { "name", name },
                 { "components", { { { "class", "Image" } }, { { "class", "Button" } } } } };
    }

    // Block i with its text element of `type`, and toggle i with its line and triangle.
    static void AddBlock(engine::Json& content, int i, const char* type) {
        // Pushes the toggle and then its block, so T1 stands right before B1 in the content. The
        // Page component lists the two at the same index.
        std::string toggle = "T" + std::to_string(i);
        std::string block = "B" + std::to_string(i);
        content.push_back(
            { { "name", toggle },
              { "rect", { { "size", { 800, 60 } } } },
              { "components",
                { { { "class", "HideButton" },
                    { "patternLine", "Content/" + toggle + "/Line:Image" },
                    { "triangleTransform", "Content/" + toggle + "/Triangle" } } } },
              { "children",
                { { { "name", "Line" }, { "components", { { { "class", "Image" }, { "fillAmount", 0 } } } } },
                  { { "name", "Triangle" } } } } });
        content.push_back(
            { { "name", block },
              { "rect", { { "size", { 800, 100 } } } },
              { "components",
                { { { "class", "Image" }, { "fillAmount", 0.5 } },
                  { { "class", "TextLabel" }, { "fontSize", 30 } },
                  { { "class", "TranslatedText" }, { "type", type }, { "textID", 0 } },
                  { { "class", "Block" }, { "text", "Content/" + block + ":TranslatedText" } } } } });
    }

    static engine::Json PageTemplate() {
        engine::Json content = engine::Json::array();
        content.push_back({ { "name", "Arabic" },
                            { "rect", { { "size", { 800, 300 } } } },
                            { "components",
                              { { { "class", "ArabicTextBlock" },
                                  { "spriteBox", "Content/Arabic/Sprite:Image" },
                                  { "soundsButtons",
                                    { "Content/Arabic/Play:Button", "Content/Arabic/Again:Button" } } } } },
                            { "children",
                              { { { "name", "Sprite" }, { "components", { { { "class", "Image" } } } } },
                                Button("Play"),
                                Button("Again") } } });
        // These become B0 to B3 in this order, which BlockTexts() counts on when it skips the
        // first. Foreign is the translation.
        const char* types[] = { "Button", "Transcription", "Foreign", "Russian" };
        for (int i = 0; i < 4; ++i)
            AddBlock(content, i, types[i]);
        // The fields point at nodes by path from the template's own root, so a node renamed or
        // moved among the children has to be changed here too. A colon and a class pick a
        // component; a path without them stands for the node itself.
        return { { "name", "Page" },
                 { "rect", { { "size", { 1000, 1800 } } } },
                 { "components",
                   { { { "class", "Page" },
                       { "toMenuButton", "Bar/ToMenu:Button" },
                       { "saveTextButton", "Bar/Save:Button" },
                       { "blocks",
                         { "Content/B0:Block", "Content/B1:Block", "Content/B2:Block", "Content/B3:Block" } },
                       { "arabicBlock", "Content/Arabic:ArabicTextBlock" },
                       { "hideButtons",
                         { "Content/T0:HideButton", "Content/T1:HideButton", "Content/T2:HideButton",
                           "Content/T3:HideButton" } },
                       { "header", "Header" },
                       { "pageBox", "Bar/Counter:TextLabel" },
                       { "headerBox", "Header/Label:TextLabel" },
                       { "scrollContent", "Content" },
                       { "saveButtonSprites", { NotSavedSprite, SavedSprite } } } } },
                 { "children",
                   { { { "name", "Bar" },
                       { "children",
                         { Button("ToMenu"),
                           { { "name", "Counter" }, { "components", { { { "class", "TextLabel" } } } } },
                           Button("Save") } } },
                     { { "name", "Header" },
                       { "children",
                         { { { "name", "Label" }, { "components", { { { "class", "TextLabel" } } } } } } } },
                     { { "name", "Content" }, { "children", content } } } } };
    }

    // Not static, as the page counts come from the constructor. Templates go by their key: the
    // section's pagePrefab "Page" is the entry of that name here.
    engine::Json Description() const {
        engine::Json templates {
            { "Page", PageTemplate() },
            { "Section",
              { { "name", "Section" },
                { "components",
                  { { { "class", "Section" },
                      { "pagePrefab", "Page" },
                      { "savedTextsInfoPagePrefab", "Info" },
                      { "pagesParent", "Scroll/Pages" },
                      { "scroll", "Scroll:SnappingCarousel" } } } },
                { "children",
                  { { { "name", "Scroll" },
                      { "rect", { { "size", { 1000, 1800 } } } },
                      { "components", { { { "class", "SnappingCarousel" }, { "viewport", "Scroll" } } } },
                      { "children", { { { "name", "Pages" } } } } } } } } },
            { "Questions",
              { { "name", "Questions" }, { "children", { { { "name", "Title" } }, Button("Back") } } } },
            { "Info", { { "name", "Info" }, { "children", { { { "name", "Text" } }, Button("Back") } } } },
        };
        engine::Json chapters = engine::Json::array();
        for (int i = 0; i < 4; ++i)
            chapters.push_back({ { "name", "Chapter" + std::to_string(i) } });
        // These two nodes are the ones the controller's sectionsParent and savedTextsParent name,
        // so their names and chapters have to agree with those paths.
        chapters[2]["children"] = { { { "name", "Sections" } } };
        chapters[3]["children"] = { { { "name", "Saved" } } };
        // SwitchLanguage() looks for the translator under this path, beside the chapters and not
        // inside one.
        chapters.push_back({ { "name", "Language" }, { "components", { { { "class", "Translator" } } } } });
        chapters.push_back({ { "name", "Elsewhere" } });
        // One entry for each of the player's ClipCount, all naming the one clip copied into the
        // folder.
        engine::Json clips = engine::Json::array();
        for (int i = 0; i < AudioConrol::ClipCount; ++i)
            clips.push_back(Clip);
        // Outside the templates the paths start at the scene's root, so even the player's own
        // parts begin with "Player/".
        engine::Json nodes = {
            { { "name", "Arabic" }, { "components", { { { "class", "ArabicTextController" } } } } },
            { { "name", "Player" },
              { "components",
                { { { "class", "AudioConrol" },
                    { "audioClips", clips },
                    { "playerSlider", "Player/Panel/Slider:Slider" },
                    { "turntablePanel", "Player/Panel" },
                    { "playButton", "Player/Panel/Play" },
                    { "pauseButton", "Player/Panel/Pause" },
                    { "repeatButton", "Player/Panel/Repeat" } } } },
              { "children",
                { { { "name", "Panel" },
                    { "children",
                      { { { "name", "Slider" }, { "components", { { { "class", "Slider" } } } } },
                        Button("Play"),
                        Button("Pause"),
                        Button("Repeat") } } } } } },
            { { "name", "Canvas" }, { "rect", { { "size", { 1080, 1920 } } } }, { "children", chapters } },
            { { "name", "Controller" },
              { "components",
                { { { "class", "MainController" },
                    { "chapters",
                      { "Canvas/Chapter0", "Canvas/Chapter1", "Canvas/Chapter2", "Canvas/Chapter3" } },
                    { "sectionPrefab", "Section" },
                    { "questionsPagePrefab", "Questions" },
                    { "sectionsParent", "Canvas/Chapter2/Sections" },
                    { "savedTextsParent", "Canvas/Chapter3/Saved" },
                    { "pageAmountInSections", _counts } } } } },
        };
        return { { "templates", templates }, { "nodes", nodes } };
    }

    static std::filesystem::path MakeFolder() {
        // mkdtemp() replaces the six X to make an unused name and creates the folder. It writes
        // into the string itself, so the pattern has to be a changeable local. Tests that run side
        // by side thus get a folder each.
        std::string pattern = (std::filesystem::temp_directory_path() / "duas-book-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        return pattern;
    }

    // One entry for each section: { 5, 8 } makes two, of 5 and 8 pages.
    std::vector<int> _counts;
    std::filesystem::path _folder;
};

// The page counts the book ships with: 58 pages in nine sections.
inline const std::vector<int> ShippedCounts { 5, 8, 6, 10, 6, 9, 1, 12, 1 };
