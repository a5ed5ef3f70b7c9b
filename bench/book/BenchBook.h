#pragma once

// The real scene in a benchmark's process, built as the app builds it for a headless run:
// fonts, a silent player, the test clock and preferences in the folder given; every frame
// runs its steps and layout and, when asked, draws in SDL's software renderer on an
// offscreen window.

#include "platform/headless/Script.h"
#include "platform/headless/SilentAudioPlayer.h"
#include "platform/headless/TestClock.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Scene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Translator;

namespace engine {
class FrameLoop;
class PointerDispatcher;
class PreferencesStore;
class SdlScreen;
} // namespace engine

class BenchBook {
public:
    struct Options {
        bool draw { false };
        // The window, in pixels; the canvas keeps its reference size whatever it is.
        int width { 540 };
        int height { 960 };
        // Created when missing; the book neither empties nor removes it.
        std::filesystem::path prefs;
    };

    // The content laid out in the build tree (fonts, texts, scene.json).
    static std::filesystem::path Content();
    // Fills the process's class registry and text catalogue, once; every book calls it. A
    // static that holds books calls it before it is made, so that at exit its books are
    // taken down before what they use.
    static void PrepareProcess();
    // Builds the scene; its first frame is left to the caller.
    explicit BenchBook(const Options& options);
    ~BenchBook();
    BenchBook(const BenchBook&) = delete;
    BenchBook& operator=(const BenchBook&) = delete;

    void Frame();
    void SetDraw(bool draw) { _options.draw = draw; }
    // Runs the commands as the app's script driver does, through this book's pointer input;
    // each frame they ask for is a call of `frame`, which runs it with Frame() (timed or not).
    void Run(const std::vector<engine::ScriptCommand>& commands, const std::function<void()>& frame);
    // Parses and runs a script; with `times`, each frame's duration in ms is appended to it.
    void Run(const std::string& script, std::vector<double>* times = nullptr);

    Translator& TheTranslator();
    engine::Scene& GetScene() { return _scene; }
    // The TranslatedText components in the scene: the pages', the copies' and the titles'.
    int TextElements();

private:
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

// The reader's moment that the frame figures time, on the second section's first page.
struct ReadersMoment {
    // Opens the page from the start screen and lets it settle.
    static const std::string& OpenThePage();
    // The transcription folds, the recitation opens the player, which slides up, a short
    // sideways drag lets the carousel snap back; then everything settles. Run twice, the
    // block also unfolds.
    static const std::string& TheMoment();
};

// Writes into `prefs` the stored "Save" that bench/compare writes: a copy of each of the 58
// pages of the book (content/book/PageCounts.json), in the three languages by turns.
void WriteEveryPageSaved(const std::filesystem::path& prefs);

// A fresh, empty folder under the system's temporary folder, removed with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The value at `share` (0 to 1) of the sorted values, the nearest rank; 0 for none.
double Percentile(std::vector<double> values, double share);
