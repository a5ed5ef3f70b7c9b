#pragma once

#include "platform/layout/CanvasScaler.h"
#include "platform/layout/LayoutPass.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlSceneDrawer.h"
#include "platform/sdl/SdlVideo.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class Scene;

// Everything that puts a scene on the screen, for the frame loop's layout and draw stages:
// the window and renderer, the label fonts (installed for the measuring of the labels of
// every scene it lays out or draws, while the screen lives), the canvas scaling and the drawer.
class SdlScreen {
public:
    // Warm paper, behind everything the scene draws, unless the scene's palette has a
    // "background".
    static constexpr Color Background { 0.96F, 0.93F, 0.86F, 1 };

    SdlScreen(const SdlVideo::Options& options, const std::filesystem::path& contentRoot,
              Vec2 reference = CanvasScaler::DefaultReference);
    ~SdlScreen();
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    // The layout stage: the root follows the window (and what the system posted about it,
    // SystemScreen), then the stacks run.
    void Layout(Scene& scene);
    // The edges the system covers, in drawable pixels: the canvas keeps inside them, what is
    // left shows the background.
    void SetInsets(Insets pixels) { _scaler.SetInsets(pixels); }
    // Drawable pixels per dp, which keeps the reference's touch targets at 48 dp or more
    // (CanvasScaler::KeepTouchTargets); 0, the desktop's, for no floor.
    void SetDensity(float pixelsPerDp);
    float Density() const { return _density; }
    // The widest canvas in reference units, centred in a wider window; 0 for no limit.
    void SetWidestCanvas(float units) { _scaler.SetWidestCanvas(units); }
    // The draw stage: clear, draw, take a requested screenshot, present.
    void Draw(Scene& scene);
    // Saved from the next drawn frame, before it is presented.
    void RequestScreenshot(std::filesystem::path file) { _screenshot = std::move(file); }
    // How many times the scene was drawn.
    long DrawCount() const { return _drawCount; }
    // The renderer lost its textures (a drawing context reset): every picture and label is
    // made again when it is next drawn.
    void ForgetTextures();
    long TextureResets() const { return _textureResets; }

    SdlVideo& Video() { return _video; }
    SdlFonts& Fonts() { return _fonts; }
    SdlSceneDrawer& Drawer() { return _drawer; }
    const CanvasScaler& Scaler() const { return _scaler; }
    const FrameLayoutPass& LayoutPasses() const { return _layoutPass; }

private:
    SdlVideo _video;
    SdlFonts _fonts;
    // The fonts as scenes hold them, weakly: this is their one strong handle, owning nothing,
    // so a scene that outlives the screen measures with the approximation instead.
    std::shared_ptr<FontMeasure> _measure { std::shared_ptr<FontMeasure>(&_fonts, [](FontMeasure*) {}) };
    CanvasScaler _scaler;
    FrameLayoutPass _layoutPass;
    SdlSceneDrawer _drawer;
    std::optional<std::filesystem::path> _screenshot;
    long _drawCount { 0 };
    long _textureResets { 0 };
    float _density { 0 };
    // The number of the last SystemScreen post taken.
    long _systemPost { 0 };
};

} // namespace engine
