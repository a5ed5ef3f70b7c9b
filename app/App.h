#pragma once

#include "app/AppOptions.h"
#include "app/FreedMemory.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/JsonFwd.h"
#include "platform/scene/Scene.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class AudioPlayer;
class Clock;
class FolderLock;
class FrameLoop;
class PointerDispatcher;
class PreferencesStore;
class SdlAudioDevice;
class SdlEvents;
class SdlScreen;
class SdlTextInput;
} // namespace engine

namespace desktop {
class DesktopInput;
}

// The program around the scene: the platform's services (screen, sound, preferences,
// input), the scene built from content/scene.json, and the loop that runs it, either in
// a window until the reader quits or headless from a script on a test clock.
class RememberedWindow;

class App {
public:
    App(AppOptions options, std::filesystem::path content);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    int Run();

    // What a driver inside the process gets: the scene, the hooks that a script's commands
    // go through (frames, pointer, wheel, pause, drawing), and the preferences store.
    struct Session {
        engine::Scene& scene;
        const engine::ScriptDriver::Hooks& hooks;
        engine::PreferencesStore& preferences;
    };
    // As Run, with `drive` in place of the script: it gets the built scene and drives it
    // until it returns; the quit notification follows. For headless runs.
    int Run(const std::function<void(const Session&)>& drive);

private:
    void StartPlatform();
    void BuildScene();
    void RunFrame();
    // The layout stage: the canvas fitted to the window, capped to the reading column.
    void Layout();
    // The sound device and its player, in place of the silent stand-in of the first frame.
    void OpenAudioDevice();
    // After the first frame: what it could go without (DeferredWork), then the layout again.
    void RunDeferredWork();
    // A frame that draws even in a headless run.
    void RunDrawnFrame();
    void RunScript();
    engine::ScriptDriver::Hooks DriverHooks();
    void RunInteractive();
    void Pause(bool paused);
    // Draws the scene as it stands and saves the picture, without running a frame.
    void Screenshot(const std::filesystem::path& file);
    engine::Json Dump();
    engine::Vec2 WindowPointToCanvas(engine::Vec2 windowPoint) const;
    // Window points per drawable pixel on each axis: 0.5 on a screen of twice the density.
    engine::Vec2 PixelsToPoints() const;

    // First, so that it goes last: it gives back what the rest freed.
    FreedMemory _freedMemory;
    AppOptions _options;
    std::filesystem::path _content;
    engine::AssetLibrary _assets;
    std::unique_ptr<engine::SdlAudioDevice> _audioDevice;
    std::unique_ptr<engine::AudioPlayer> _audio;
    std::unique_ptr<engine::PreferencesStore> _preferences;
    std::unique_ptr<engine::FolderLock> _preferencesLock;
    std::unique_ptr<engine::SdlScreen> _screen;
    // A desktop window's size and place between runs; none headless and on Android.
    std::unique_ptr<RememberedWindow> _window;
    std::unique_ptr<engine::Clock> _clock;
    // Windowed runs only: headless runs keep the scene's plain text input, with a clipboard
    // of its own.
    std::unique_ptr<engine::SdlTextInput> _textInput;
    // Declared after the platform so that it goes first: components may use the services
    // until their scene is gone.
    engine::Scene _scene;
    std::unique_ptr<engine::FrameLoop> _loop;
    std::unique_ptr<engine::PointerDispatcher> _pointer;
    std::unique_ptr<engine::SdlEvents> _events;
    // The desktop's keys and sideways wheel; none on Android, whose keys are the phone's.
    std::unique_ptr<desktop::DesktopInput> _desktop;
    bool _audioWasPlaying { false };
    // A window's sound device opens after its first frame: opening it takes from a few
    // milliseconds to a tenth of a second (no card: ALSA fails, SDL waits on its hot-plug
    // thread), time the first frame need not wait for.
    bool _audioPending { false };
    // In the background: frames run on, nothing is drawn.
    bool _paused { false };
    // Headless frames draw only when asked: drawing the reference screen in software costs
    // far more than the rest of a frame, and only screenshots and drawing tests need it.
    bool _drawThisFrame { false };
};
