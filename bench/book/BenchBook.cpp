/*
 * Builds the app's scene on a software-rendered SDL screen, a silent player and a test clock, and
 * drives it frame by frame. A script is parsed into commands, and the driver turns these into
 * pointer calls and requests for frames, which the loop runs as input, audio, layout and, when
 * asked, drawing. The class registry is filled once per process, before any scene is loaded. The
 * rest prepares and evaluates runs: the reader's scripts, a saved-pages record, scratch folders
 * and percentiles.
 */
#include "bench/book/BenchBook.h"

#include "app/RegisterClasses.h"
#include "book/MainController.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/PointerDispatcher.h"
#include "saved/PreferencesSavedPages.h"
#include "texts/TranslatedText.h"
#include "texts/Translator.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int CountTexts(const engine::Node& node) {
    int count = node.GetComponent<TranslatedText>() ? 1 : 0;
    for (int i = 0; i < node.ChildCount(); ++i)
        count += CountTexts(node.Child(i));
    return count;
}

} // namespace

std::filesystem::path BenchBook::Content() { return std::filesystem::path(DUAS_BUILD_DIR) / "content"; }

void BenchBook::PrepareProcess() {
    // The initialiser of a local static runs on the first call alone, so later books neither
    // register the classes again nor repeat the hint. SDL reads the hint when its video starts, so
    // this has to come before the first screen is made.
    static bool once = [] {
        RegisterClasses();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        return true;
    }();
    (void)once;
}

BenchBook::BenchBook(const Options& options) : _options(options), _assets(Content()) {
    PrepareProcess();
    engine::SdlVideo::Options video;
    video.width = options.width;
    video.height = options.height;
    video.renderer = engine::SdlVideo::RendererKind::Software;
    _screen = std::make_unique<engine::SdlScreen>(video, Content());
    _preferences = std::make_unique<engine::PreferencesStore>(options.prefs);
    _scene.SetAssets(&_assets);
    _scene.SetAudio(&_audio);
    _scene.SetPreferences(_preferences.get());
    RegisterAssetLoaders(_assets);
    _pointer = std::make_unique<engine::PointerDispatcher>(_scene);
    _loop = std::make_unique<engine::FrameLoop>(_scene, _clock);
    // The input stage dispatches the pointer's movement once per frame, as the app's events do.
    _loop->SetStages({ [this] { _pointer->Update(); },
                       [this](double seconds) { _audio.Update(seconds); },
                       [this] { _screen->Layout(_scene); },
                       [this] {
                           // Read anew each frame, so SetDraw takes effect from the next one
                           // without rebuilding the loop.
                           if (_options.draw)
                               _screen->Draw(_scene);
                       },
                       {} });
    // The root has the canvas's size before any component is created.
    _screen->Layout(_scene);
    // The catalogue folder and the saved pages are set up while the scene is still empty, so that
    // they are in place when loading creates the components.
    Translator::UseCatalogueFolder(_scene, Content() / "texts");
    PreferencesSavedPages::InstallIn(_scene);
    engine::SceneLoader::LoadFile(_scene, Content() / "scene.json");
}

// The loop and the dispatcher work on the scene, so they go first. The root is then switched off
// while the audio, preferences and screen still exist, so components that react to it can still
// reach them.
BenchBook::~BenchBook() {
    _loop.reset();
    _pointer.reset();
    _scene.Root().SetActive(false);
}

void BenchBook::Frame() { _loop->RunFrame(); }

// The driver never runs a frame itself but calls the hook, which lets the caller time each one. If
// the hook runs no frame, the pointer's movement is not dispatched either.
void BenchBook::Run(const std::vector<engine::ScriptCommand>& commands, const std::function<void()>& frame) {
    engine::ScriptDriver::Hooks hooks;
    hooks.runFrame = frame;
    hooks.pointerDown = [this](engine::Vec2 p) { _pointer->Press(p, engine::PointerButton::Left); };
    hooks.pointerMove = [this](engine::Vec2 p) { _pointer->Move(p); };
    hooks.pointerUp = [this](engine::Vec2 p) { _pointer->Release(p, engine::PointerButton::Left); };
    engine::ScriptDriver driver(_scene, hooks, std::cerr);
    driver.Run(commands, "bench");
}

void BenchBook::Run(const std::string& script, std::vector<double>* times) {
    std::istringstream in(script);
    // Parsed before the first frame, so that the times cover Frame() alone.
    std::vector<engine::ScriptCommand> commands = engine::ParseScript(in, "bench");
    Run(commands, [this, times] {
        Clock::time_point start = Clock::now();
        Frame();
        if (times)
            times->push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    });
}

// Relies on the loaded scene holding a Translator; the result of the search is not tested.
Translator& BenchBook::TheTranslator() { return *_scene.FindOne<Translator>(); }

int BenchBook::TextElements() { return CountTexts(_scene.Root()); }

namespace {
const std::string PagePath = "/Canvas/Chapters/Sections/Section1/Pages/Page";
} // namespace

const std::string& ReadersMoment::OpenThePage() {
    static const std::string script = "frames 2\ntap /Canvas/Chapters/Start/Book\n"
                                      "tap /Canvas/Chapters/Menu/Scroll/Content/Entry1\nframes 2\nwait 1\n";
    return script;
}

const std::string& ReadersMoment::TheMoment() {
    // Put together on the first call from PagePath, a static of this file, so it must not be
    // called while other files' statics are still being initialised.
    static const std::string script =
        "tap " + PagePath + "/Scroll/Content/Toggle1\ntap " + PagePath +
        "/Scroll/Content/Arabic/Sounds/Play\ndrag 700 1000 600 1000 20\nwait 1.5\n";
    return script;
}

void WriteEveryPageSaved(const std::filesystem::path& prefs) {
    std::filesystem::path countsFile = BenchBook::Content() / "book" / "PageCounts.json";
    std::ifstream in(countsFile);
    // With exceptions turned off, a missing or malformed file gives a discarded value, and the
    // check below reports it with the file's name.
    nlohmann::json counts = nlohmann::json::parse(in, nullptr, false);
    if (counts.is_discarded() || !counts.contains("counts") || !counts["counts"].is_array())
        throw std::runtime_error(countsFile.string() + ": expected an object with a list \"counts\"");
    std::vector<int> sections;
    std::vector<int> pages;
    std::vector<int> texts;
    std::vector<int> languages;
    int text = 0;
    int section = 0;
    // The four lists grow in step, one entry per page. Counts of 2 and 3 give sections 0 0 1 1 1,
    // pages 0 1 0 1 2, texts 0 to 4 and languages 0 1 2 0 1. Pages restart in each section while
    // texts run on through the book, and a section with a count of 0 still uses up its number.
    for (const auto& count : counts["counts"]) {
        for (int page = 0; page < count.get<int>(); ++page) {
            sections.push_back(section);
            pages.push_back(page);
            texts.push_back(text);
            languages.push_back(text % 3);
            ++text;
        }
        ++section;
    }
    MainController::Save record;
    // After the loops the running text number equals the number of pages.
    record.SetAmountOfSavedPages(text);
    record.SetSectionsID(std::move(sections));
    record.SetPageID(std::move(pages));
    record.SetTextID(std::move(texts));
    record.SetLanguageID(std::move(languages));
    // A plain file, as bench/compare writes it: the store reads one file per key.
    std::filesystem::create_directories(prefs);
    std::ofstream out(prefs / "Save");
    // A file that could not be opened ends here too, as its stream refuses the write.
    if (!(out << record.ToJson()))
        throw std::runtime_error("cannot write " + (prefs / "Save").string());
}

// The process id keeps benchmarks running side by side apart, and the name keeps apart the folders
// of one process; two live objects with the same name would share a folder, and the second would
// empty it.
ScratchFolder::ScratchFolder(const std::string& name)
    : _path(std::filesystem::temp_directory_path() /
            ("duas-bench-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code does not throw for a file system error, which a destructor
    // must not let out; a folder that cannot be removed stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// Sorts its own copy, so the caller's order stands. For 10, 20, 30, 40 and a share of 0.5 the rank
// is 0.5 * 3 = 1.5, which lround takes to 2, giving 30. Empty input returns early because size() -
// 1 would wrap around, and the min holds a share above 1 to the last value.
double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}
