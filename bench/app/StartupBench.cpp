// The app's start-up and a language switch on the whole book.
//
// Start-up is measured on the app itself, a process spawned per run: from its start to its
// first drawn frame (with the catalogue checked, the scene built, its 58 pages made and laid
// out), then its quit. The language switch runs in this process on the real scene, built as
// the app builds it, headless.

#include "app/RegisterClasses.h"
#include "book/MainController.h"
#include "platform/headless/SilentAudioPlayer.h"
#include "platform/headless/TestClock.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/storage/PreferencesStore.h"
#include "texts/TranslatedText.h"
#include "texts/Translator.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path Content = std::filesystem::path(DUAS_BUILD_DIR) / "content";

std::filesystem::path Scratch(const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("duas-bench-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs the app headless on `script` with a fresh preferences folder; its exit status.
int RunApp(const std::filesystem::path& script, const std::filesystem::path& prefs) {
    std::filesystem::remove_all(prefs);
    std::vector<std::string> arguments = { DUAS_APP,        "--headless", "--script",
                                           script.string(), "--prefs",    prefs.string() };
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, DUAS_APP, &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

// Argument 1: the first frame is drawn; 0: it runs without drawing, as headless frames do,
// which leaves the cost of building the book and of the process itself.
void StartUpToTheFirstFrame(benchmark::State& state) {
    bool drawn = state.range(0) != 0;
    std::filesystem::path folder = Scratch(drawn ? "drawn" : "plain");
    std::filesystem::path script = folder / "script.txt";
    std::ofstream(script) << (drawn ? "draw\nquit\n" : "frames 1\nquit\n");
    for (auto _ : state) {
        int status = RunApp(script, folder / "prefs");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the app did not end well");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartUpToTheFirstFrame)
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The real scene in this process, as the app builds it for a headless run: fonts, a silent
// player, preferences in a scratch folder, the test clock; frames lay out without drawing.
class Book {
public:
    Book() : _prefsFolder(Scratch("book")), _assets(Content) {
        static bool once = [] {
            RegisterClasses();
            Translator::UseCatalogueFolder(Content / "texts");
            Translator::Texts();
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            return true;
        }();
        (void)once;
        // Text IDs run on from the pages built before; a new book numbers its pages anew.
        MainController::_numberOfGeneratedPages = 0;
        engine::SdlVideo::Options video;
        video.width = 1080;
        video.height = 1920;
        video.renderer = engine::SdlVideo::RendererKind::Software;
        _screen = std::make_unique<engine::SdlScreen>(video, Content);
        _preferences = std::make_unique<engine::PreferencesStore>(_prefsFolder);
        _scene = std::make_unique<engine::Scene>();
        _scene->SetAssets(&_assets);
        _scene->SetAudio(&_audio);
        _scene->SetPreferences(_preferences.get());
        RegisterAssetLoaders(_assets);
        _loop = std::make_unique<engine::FrameLoop>(*_scene, _clock);
        _loop->SetStages({ [] {}, [this](double seconds) { _audio.Update(seconds); },
                           [this] { _screen->Layout(*_scene); }, [] {} });
        _screen->Layout(*_scene);
        engine::SceneLoader::LoadFile(*_scene, Content / "scene.json");
        Frame();
    }
    ~Book() {
        _loop.reset();
        _scene->Root().SetActive(false);
        _scene.reset();
        std::filesystem::remove_all(_prefsFolder);
    }
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    void Frame() { _loop->RunFrame(); }
    Translator& TheTranslator() const { return *_scene->FindOne<Translator>(); }
    int TextElements() const { return Count(_scene->Root()); }

private:
    static int Count(const engine::Node& node) {
        int count = node.GetComponent<TranslatedText>() ? 1 : 0;
        for (int i = 0; i < node.ChildCount(); ++i)
            count += Count(node.Child(i));
        return count;
    }

    std::filesystem::path _prefsFolder;
    engine::AssetLibrary _assets;
    engine::SilentAudioPlayer _audio;
    engine::TestClock _clock;
    std::unique_ptr<engine::PreferencesStore> _preferences;
    std::unique_ptr<engine::SdlScreen> _screen;
    std::unique_ptr<engine::Scene> _scene;
    std::unique_ptr<engine::FrameLoop> _loop;
};

// Every page built: one language after the other, each switch re-rendering every text of the
// book; argument 1 runs the next frame too (its steps and the layout of the changed texts).
void SwitchLanguageWithTheWholeBook(benchmark::State& state) {
    bool withFrame = state.range(0) != 0;
    Book book;
    Translator& translator = book.TheTranslator();
    int language = 0;
    for (auto _ : state) {
        language = (language + 1) % 3;
        translator.SwitchLanguage(language);
        if (withFrame)
            book.Frame();
    }
    state.counters["texts"] = book.TextElements();
    translator.SwitchLanguage(0);
}
BENCHMARK(SwitchLanguageWithTheWholeBook)->ArgName("frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame alone, the language unchanged: what the switch's frame costs without the switch.
void AFrameOfTheWholeBook(benchmark::State& state) {
    Book book;
    for (auto _ : state)
        book.Frame();
}
BENCHMARK(AFrameOfTheWholeBook)->Unit(benchmark::kMillisecond);

// The scene built in this process, up to its first frame: the start-up less the process, the
// catalogue check and drawing. Taking the scene down is left out of the time.
void BuildTheBookInProcess(benchmark::State& state) {
    for (auto _ : state) {
        auto book = std::make_unique<Book>();
        benchmark::DoNotOptimize(book.get());
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildTheBookInProcess)->Unit(benchmark::kMillisecond);

} // namespace
