#include "app/App.h"

#include "app/DumpStates.h"
#include "app/RegisterClasses.h"
#include "app/RememberedWindow.h"
#include "desktop/DesktopInput.h"
#include "platform/headless/SceneDump.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/headless/SilentAudioPlayer.h"
#include "platform/headless/TestClock.h"
#include "platform/scene/DeferredWork.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Json.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlEventWait.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlTextInput.h"
#include "platform/storage/DefaultPreferencesFolder.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/PointerDispatcher.h"
#include "saved/PreferencesSavedPages.h"
#include "settings/TextSize.h"
#include "settings/Theme.h"
#include "texts/Translator.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iostream>

namespace {

// The window's first size: a phone's shape at half the reference size.
constexpr int WindowWidth = 540;
// Headless screens are drawn at the reference size itself, one pixel per unit.
constexpr int HeadlessWidth = 1080;
constexpr int HeadlessHeight = 1920;
constexpr int WindowHeight = 960;

// A tablet held sideways or a wide desktop window would stretch every line across its width:
// the canvas stops at 40 em of the reading text (48 units at 100 %) at its current size, and
// is centred.
constexpr float ColumnEms = 40;
constexpr float ReadingTextUnits = 48;

bool RunsOnAndroid() { return std::strcmp(SDL_GetPlatform(), "Android") == 0; }

} // namespace

App::App(AppOptions options, std::filesystem::path content)
    : _options(std::move(options)), _content(std::move(content)), _assets(_content) {}

App::~App() {
    // The scene's components go before the services they use.
    _desktop.reset();
    _events.reset();
    _pointer.reset();
    _loop.reset();
    _scene.Root().SetActive(false);
}

int App::Run() { return Run({}); }

int App::Run(const std::function<void(const Session&)>& drive) {
    if (_options.screenshot)
        engine::CheckScreenshotFolder(*_options.screenshot);
    RegisterClasses();
    RegisterDumpStates();
    // A broken catalogue stops the app here, before anything is shown.
    Translator::UseCatalogueFolder(_scene, _content / "texts");
    Translator::Texts(_scene);
    StartPlatform();
    BuildScene();
    if (drive) {
        engine::ScriptDriver::Hooks hooks = DriverHooks();
        drive(Session { _scene, hooks, *_preferences });
    } else if (_options.script) {
        RunScript();
    } else if (_options.headless) {
        RunFrame();
    } else {
        RunInteractive();
    }
    if (_options.screenshot)
        Screenshot(*_options.screenshot);
    if (_window)
        _window->Save(_screen->Video().Window());
    _scene.BroadcastQuit();
    return 0;
}

void App::StartPlatform() {
    if (_options.headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // SDL's folder only when none is given: computing it creates folders under HOME, which
    // may be unusable where --prefs is the point.
    std::filesystem::path prefs =
        _options.prefs ? *_options.prefs : engine::DefaultPreferencesFolder("Duas", "Duas");
    _preferences = std::make_unique<engine::PreferencesStore>(prefs);
    // Held before the saved pages are read, so that a second run stops before it could
    // write them over the first's.
    _preferencesLock = std::make_unique<engine::FolderLock>(prefs);
    if (!_preferencesLock->Held())
        engine::LogError("duas: " + _preferencesLock->Problem() + "; going on without the lock");
    engine::SdlVideo::Options video;
    video.width = _options.headless ? HeadlessWidth : WindowWidth;
    video.height = _options.headless ? HeadlessHeight : WindowHeight;
    if (_options.headless)
        video.renderer = engine::SdlVideo::RendererKind::Software;
    // A phone's window is the screen; a desktop's opens where the reader left it, unless
    // the command line gives its size.
    if (!_options.headless && !RunsOnAndroid()) {
        _window = std::make_unique<RememberedWindow>(*_preferences);
        if (!_options.window)
            _window->Restore(video);
    }
    if (_options.window) {
        video.width = _options.window->width;
        video.height = _options.window->height;
    }
    _screen = std::make_unique<engine::SdlScreen>(video, _content);
    bool android = _options.android || RunsOnAndroid();

    if (_options.headless) {
        _clock = std::make_unique<engine::TestClock>();
        _audio = std::make_unique<engine::SilentAudioPlayer>();
    } else {
        _clock = std::make_unique<engine::SdlClock>();
        _audio = std::make_unique<engine::SilentAudioPlayer>();
        _audioPending = true;
    }

    _scene.SetAssets(&_assets);
    _scene.SetAudio(_audio.get());
    _scene.SetPreferences(_preferences.get());
    _scene.SetIsAndroid(android);
    if (!_options.headless) {
        _textInput = std::make_unique<engine::SdlTextInput>([this](const engine::Rect& canvas) {
            // The canvas maps to drawable pixels; SDL places the input method in window points,
            // fewer on a high-DPI screen.
            engine::Rect pixels = _screen->Scaler().CanvasToWindow(canvas);
            engine::Vec2 toPoints = PixelsToPoints();
            return engine::Rect { pixels.x * toPoints.x, pixels.y * toPoints.y, pixels.width * toPoints.x,
                                  pixels.height * toPoints.y };
        });
        _scene.SetTextInput(_textInput.get());
    }
    RegisterAssetLoaders(_assets);

    _pointer = std::make_unique<engine::PointerDispatcher>(_scene);
    _events = std::make_unique<engine::SdlEvents>(
        _scene, *_pointer, [this](engine::Vec2 p) { return WindowPointToCanvas(p); },
        [this](bool paused) { Pause(paused); });
    _events->SetRenderReset([this] {
        _screen->ForgetTextures();
        _scene.RequestRedraw();
    });
    if (!android) {
        desktop::DesktopInput::Hooks hooks;
        hooks.toggleFullScreen = [this] { _screen->Video().SetFullScreen(!_screen->Video().FullScreen()); };
        _desktop = std::make_unique<desktop::DesktopInput>(_scene, std::move(hooks));
        _pointer->SetWheelFilter(
            [this](engine::Vec2 p, engine::Vec2 delta) { return _desktop->Wheel(p, delta); });
    }
    _loop = std::make_unique<engine::FrameLoop>(_scene, *_clock);
    // A still screen draws nothing: the loop waits for input, or for what is timed.
    _loop->SetWaitWhenStill(true);
    engine::FrameLoop::Stages stages { [this] {
                                          _events->Poll();
                                          if (_desktop)
                                              _desktop->Update();
                                      },
                                       [this](double seconds) { _audio->Update(seconds); },
                                       [this] { Layout(); },
                                       [this] {
                                           // In the background the drawing context may already be gone.
                                           if (_paused)
                                               return;
                                           bool changed = _loop->PictureChanged();
                                           bool draw =
                                               _options.headless
                                                   ? _drawThisFrame || (_options.drawChanges && changed)
                                                   : changed || _drawThisFrame;
                                           if (draw)
                                               _screen->Draw(_scene);
                                       },
                                       {} };
    // Only a reader's window waits on events; a script is its own input and goes on at the
    // frame rate, running nothing while the screen is still.
    if (!_options.headless && !_options.script)
        stages.waitForInput = [](double seconds) { engine::WaitForEvents(seconds); };
    _loop->SetStages(std::move(stages));
}

void App::BuildScene() {
    // What the first frame does not show waits until it is drawn (DeferredWork).
    engine::DeferredWork::Of(_scene).SetDeferring(true);
    // The root has the canvas's size before any component is created.
    Layout();
    PreferencesSavedPages::InstallIn(_scene);
    // An absolute --scene path replaces the content folder in the join.
    // A creation step that fails while the scene is built (a template or a picture the book
    // needs is broken) leaves a scene that only looks built: a failed start, like broken
    // content found by the loader, and above all no run that writes the saved pages from it.
    _scene.SetCollectStepFailures(true);
    engine::SceneLoader::LoadFile(_scene, _content / _options.scene.value_or("scene.json"));
    _scene.SetCollectStepFailures(false);
    std::vector<std::string> failures = _scene.TakeStepFailures();
    if (!failures.empty())
        throw engine::SceneError(failures.front());
}

engine::Vec2 App::PixelsToPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_screen->Video().Window(), &width, &height);
    engine::Vec2 pixels = _screen->Video().DrawableSize();
    return { pixels.x > 0 ? static_cast<float>(width) / pixels.x : 1,
             pixels.y > 0 ? static_cast<float>(height) / pixels.y : 1 };
}

engine::Vec2 App::WindowPointToCanvas(engine::Vec2 windowPoint) const {
    // SDL reports the pointer in window points; drawing happens in pixels.
    engine::Vec2 toPoints = PixelsToPoints();
    engine::Vec2 scale { toPoints.x > 0 ? 1 / toPoints.x : 1, toPoints.y > 0 ? 1 / toPoints.y : 1 };
    return _screen->Scaler().WindowToCanvas(windowPoint * scale);
}

void App::Layout() {
    _screen->SetWidestCanvas(ColumnEms * ReadingTextUnits * static_cast<float>(settings::TextScale(_scene)));
    _screen->Layout(_scene);
}

void App::RunFrame() {
    _loop->RunFrame();
    if (_loop->FrameCount() == 1)
        RunDeferredWork();
    if (_window)
        if (std::optional<double> due = _window->Follow(_screen->Video().Window(), _clock->Now()))
            _scene.RequestFrameWithin(*due);
    if (_audioPending)
        OpenAudioDevice();
}

void App::RunDeferredWork() {
    // The layout follows what the work measured before anything reads it.
    engine::DeferredWork::Of(_scene).Run();
    Layout();
}

void App::OpenAudioDevice() {
    _audioPending = false;
    auto device = std::make_unique<engine::SdlAudioDevice>();
    auto player = std::make_unique<engine::SdlAudioPlayer>(*device);
    // Whatever the first frame asked of the stand-in goes on in the real player.
    player->SetLoop(_audio->Loop());
    player->SetSpeed(_audio->Speed());
    if (_audio->Clip()) {
        player->SetClip(_audio->Clip());
        player->SetPosition(_audio->Position());
        if (_audio->IsPlaying())
            player->Play();
    }
    _scene.SetAudio(player.get());
    _audio = std::move(player);
    _audioDevice = std::move(device);
}

void App::RunDrawnFrame() {
    _scene.RequestRedraw();
    _drawThisFrame = true;
    RunFrame();
    _drawThisFrame = false;
}

void App::RunInteractive() {
    while (!_scene.QuitRequested())
        RunFrame();
}

void App::Pause(bool paused) {
    _paused = paused;
    _scene.RequestRedraw();
    // The sound stops with the app and comes back with it.
    if (paused) {
        _audioWasPlaying = _audio->IsPlaying();
        if (_audioWasPlaying)
            _audio->Pause();
    } else if (_audioWasPlaying) {
        _audio->Play();
    }
    _scene.BroadcastPause(paused);
}

void App::Screenshot(const std::filesystem::path& file) {
    Layout();
    _screen->RequestScreenshot(file);
    _screen->Draw(_scene);
}

engine::Json App::Dump() {
    engine::Json dump = engine::SceneDump::Dump(_scene, &_assets);
    dump["frame"] = _loop->FrameCount();
    dump["drawnFrames"] = _screen->DrawCount();
    dump["paused"] = _paused;
    engine::SdlSceneDrawer& drawer = _screen->Drawer();
    dump["textures"] = { { "pictures", drawer.Pictures().TextureCount() },
                         { "pictureDecodes", drawer.Pictures().DecodeCount() },
                         { "labels", drawer.Labels().LabelCount() },
                         { "labelRasters", drawer.Labels().RasterCount() },
                         { "resets", _screen->TextureResets() } };
    dump["time"] = _clock->Now();
    dump["language"] = static_cast<int>(Translator::Language(_scene));
    dump["textScale"] = settings::TextScale(_scene);
    dump["theme"] = settings::ThemeName(settings::CurrentTheme(_scene));
    dump["audio"] = DumpAudio(*_audio, _assets);
    DumpLearnerState(_scene, dump["audio"]);
    dump["textInput"] = _scene.TextInput().Active();
    dump["screen"] = DumpScreen(_screen->Scaler(), _screen->Density());
    dump["screen"]["fullScreen"] = _screen->Video().FullScreen();
    if (_window)
        dump["window"] = RememberedWindow::Dump(_screen->Video().Window());
    return dump;
}

void App::RunScript() {
    const std::string& name = *_options.script;
    std::ifstream file;
    if (name != "-") {
        file.open(name);
        if (!file)
            throw engine::ScriptError(name + ": cannot open the script");
    }
    std::istream& in = name == "-" ? std::cin : file;
    std::vector<engine::ScriptCommand> commands = engine::ParseScript(in, name);
    engine::ScriptDriver driver(_scene, DriverHooks(), std::cout);
    driver.Run(commands, name);
}

engine::ScriptDriver::Hooks App::DriverHooks() {
    engine::ScriptDriver::Hooks hooks;
    hooks.runFrame = [this] { RunFrame(); };
    hooks.runDrawnFrame = [this] { RunDrawnFrame(); };
    hooks.pointerDown = [this](engine::Vec2 p) { _pointer->Press(p, engine::PointerButton::Left); };
    hooks.pointerMove = [this](engine::Vec2 p) { _pointer->Move(p); };
    hooks.pointerUp = [this](engine::Vec2 p) { _pointer->Release(p, engine::PointerButton::Left); };
    hooks.wheel = [this](engine::Vec2 p, engine::Vec2 delta) { _pointer->Wheel(p, delta); };
    hooks.pause = [this](bool paused) { Pause(paused); };
    hooks.renderReset = [this] {
        SDL_Event reset {};
        reset.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&reset);
        // The platform's event wakes a waiting loop; a test clock's loop waits on nothing.
        _scene.RequestFrame();
    };
    hooks.screenshot = [this](const std::filesystem::path& png) { Screenshot(png); };
    hooks.dump = [this] { return Dump(); };
    hooks.insets = [this](engine::Insets pixels) {
        _screen->SetInsets(pixels);
        _scene.RequestRedraw();
    };
    hooks.screen = [this](engine::Vec2 pixels, float pixelsPerDp) {
        _screen->Video().SetWindowSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        _screen->SetDensity(pixelsPerDp);
        _scene.RequestRedraw();
    };
    // A headless screen's pixels are its window's.
    hooks.screenToCanvas = [this](engine::Vec2 screen) { return _screen->Scaler().WindowToCanvas(screen); };
    return hooks;
}
