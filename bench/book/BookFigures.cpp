// Figures of the whole book, measured on the real scene built as the app builds it headless
// (fonts, a silent player, the test clock, the preferences folder given), printed as one
// JSON object for bench/compare.
//
//   frames: every frame of a reader's moment, timed: a block folds, the player slides up and
//           a sideways drag lets the carousel snap back, then the page settles. Without
//           --draw the frame is its steps and layout; with --draw it is drawn too, in SDL's
//           software renderer at --width x --height (540 x 960 unless given).
//   switch: the language switch with every page and saved copy built: the re-render pass over
//           every registered text element alone, and the pass with the frame after it (the
//           layout of the texts that changed).

#include "app/RegisterClasses.h"
#include "book/MainController.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/headless/SilentAudioPlayer.h"
#include "platform/headless/TestClock.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/PointerDispatcher.h"
#include "texts/TranslatedText.h"
#include "texts/Translator.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path Content = std::filesystem::path(DUAS_BUILD_DIR) / "content";

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    std::string mode;
    bool draw { false };
    int width { 540 };
    int height { 960 };
    std::filesystem::path prefs;
    int runs { 5 };
};

class Book {
public:
    explicit Book(const Options& options) : _options(options), _assets(Content) {
        RegisterClasses();
        Translator::UseCatalogueFolder(Content / "texts");
        Translator::Texts();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        engine::SdlVideo::Options video;
        video.width = options.width;
        video.height = options.height;
        video.renderer = engine::SdlVideo::RendererKind::Software;
        _screen = std::make_unique<engine::SdlScreen>(video, Content);
        _preferences = std::make_unique<engine::PreferencesStore>(options.prefs);
        _scene.SetAssets(&_assets);
        _scene.SetAudio(&_audio);
        _scene.SetPreferences(_preferences.get());
        RegisterAssetLoaders(_assets);
        _pointer = std::make_unique<engine::PointerDispatcher>(_scene);
        _loop = std::make_unique<engine::FrameLoop>(_scene, _clock);
        _loop->SetStages({ [] {}, [this](double seconds) { _audio.Update(seconds); },
                           [this] { _screen->Layout(_scene); },
                           [this] {
                               if (_options.draw)
                                   _screen->Draw(_scene);
                           } });
        _screen->Layout(_scene);
        engine::SceneLoader::LoadFile(_scene, Content / "scene.json");
    }
    ~Book() {
        _loop.reset();
        _pointer.reset();
        _scene.Root().SetActive(false);
    }
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    // Runs the script; with `times`, each frame's duration is appended to it.
    void Run(const std::string& script, std::vector<double>* times) {
        std::istringstream in(script);
        std::vector<engine::ScriptCommand> commands = engine::ParseScript(in, "figures");
        engine::ScriptDriver::Hooks hooks;
        hooks.runFrame = [this, times] {
            Clock::time_point start = Clock::now();
            _loop->RunFrame();
            if (times)
                times->push_back(MillisecondsSince(start));
        };
        hooks.pointerDown = [this](engine::Vec2 p) { _pointer->Press(p, engine::PointerButton::Left); };
        hooks.pointerMove = [this](engine::Vec2 p) { _pointer->Move(p); };
        hooks.pointerUp = [this](engine::Vec2 p) { _pointer->Release(p, engine::PointerButton::Left); };
        engine::ScriptDriver driver(_scene, hooks, std::cerr);
        driver.Run(commands, "figures");
    }

    void Frame() { _loop->RunFrame(); }
    Translator& TheTranslator() { return *_scene.FindOne<Translator>(); }
    int TextElements() { return Count(_scene.Root()); }

private:
    static int Count(const engine::Node& node) {
        int count = node.GetComponent<TranslatedText>() ? 1 : 0;
        for (int i = 0; i < node.ChildCount(); ++i)
            count += Count(node.Child(i));
        return count;
    }

    Options _options;
    engine::AssetLibrary _assets;
    engine::SilentAudioPlayer _audio;
    engine::TestClock _clock;
    std::unique_ptr<engine::PreferencesStore> _preferences;
    std::unique_ptr<engine::SdlScreen> _screen;
    // After the platform, so that it goes first.
    engine::Scene _scene;
    std::unique_ptr<engine::PointerDispatcher> _pointer;
    std::unique_ptr<engine::FrameLoop> _loop;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

const std::string Page = "/Canvas/Chapters/Sections/Section1/Pages/Page";

// The second section's first page, opened from the start screen and left to settle.
const std::string OpenThePage = "frames 2\ntap /Canvas/Chapters/Start/Book\n"
                                "tap /Canvas/Chapters/Menu/Scroll/Content/Entry1\nframes 2\nwait 1\n";

// The moment measured: the transcription folds, the recitation opens the player, a short
// sideways drag lets the carousel snap back; then everything settles. Twice, so the block
// also unfolds.
const std::string TheMoment = "tap " + Page + "/Scroll/Content/Toggle1\ntap " + Page +
                              "/Scroll/Content/Arabic/Sounds/Play\ndrag 700 1000 400 1000 8\nwait 1.5\n";

nlohmann::json Frames(const Options& options) {
    Book book(options);
    book.Run(OpenThePage, nullptr);
    std::vector<double> times;
    for (int run = 0; run < options.runs; ++run)
        book.Run(TheMoment, &times);
    return { { "frames", times.size() },
             { "p50", Percentile(times, 0.5) },
             { "p99", Percentile(times, 0.99) },
             { "max", Percentile(times, 1.0) } };
}

nlohmann::json Switch(const Options& options) {
    Book book(options);
    book.Run("frames 2\n", nullptr);
    Translator& translator = book.TheTranslator();
    std::vector<double> pass;
    std::vector<double> withFrame;
    int language = 0;
    for (int run = 0; run < options.runs * 3; ++run) {
        language = (language + 1) % 3;
        Clock::time_point start = Clock::now();
        translator.SwitchLanguage(language);
        pass.push_back(MillisecondsSince(start));
        book.Frame();
        withFrame.push_back(MillisecondsSince(start));
    }
    std::vector<double> settled;
    for (int run = 0; run < options.runs * 3; ++run) {
        Clock::time_point start = Clock::now();
        translator.SwitchLanguage(language);
        settled.push_back(MillisecondsSince(start));
    }
    return { { "texts", book.TextElements() },
             { "pass", Percentile(pass, 0.5) },
             { "passWithFrame", Percentile(withFrame, 0.5) },
             { "settledPass", Percentile(settled, 0.5) } };
}

Options Parse(int argc, char** argv) {
    Options options;
    if (argc < 2)
        throw std::invalid_argument("usage: duas_book_figures frames|switch [--draw] [--width W --height H] "
                                    "[--prefs DIR] [--runs N]");
    options.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--draw")
            options.draw = true;
        else if (a == "--width")
            options.width = std::stoi(value());
        else if (a == "--height")
            options.height = std::stoi(value());
        else if (a == "--prefs")
            options.prefs = value();
        else if (a == "--runs")
            options.runs = std::stoi(value());
        else
            throw std::invalid_argument("unknown option " + a);
    }
    if (options.prefs.empty())
        options.prefs =
            std::filesystem::temp_directory_path() / ("duas-figures-" + std::to_string(::getpid()));
    return options;
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    try {
        Options options = Parse(argc, argv);
        nlohmann::json out;
        if (options.mode == "frames")
            out = Frames(options);
        else if (options.mode == "switch")
            out = Switch(options);
        else
            throw std::invalid_argument("unknown mode " + options.mode);
        std::cout << out.dump() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "duas_book_figures: " << error.what() << '\n';
        status = 1;
    }
    SDL_Quit();
    return status;
}
