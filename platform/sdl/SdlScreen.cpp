/*
 * Runs a scene's layout and draw stages over one window. Layout feeds the system's insets, the
 * density and the drawable size into the scaler, and Draw then maps the scene to pixels with that
 * same scaler, so a frame is laid out before it is drawn.
 */
#include "platform/sdl/SdlScreen.h"
#include "platform/scene/ColorRoles.h"

#include "platform/layout/LayoutPass.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SystemScreen.h"
#include "platform/ui/TextLabel.h"

namespace engine {

// Members are built in declaration order: the drawer takes its renderer from _video and is handed
// _fonts, so both must precede it, and both outlive it on destruction.
SdlScreen::SdlScreen(const SdlVideo::Options& options, const std::filesystem::path& contentRoot,
                     Vec2 reference)
    : _video(options), _fonts(contentRoot / "fonts"), _scaler(reference), _drawer(_video.Renderer(), _fonts) {
}

SdlScreen::~SdlScreen() = default;

void SdlScreen::SetDensity(float pixelsPerDp) {
    _density = pixelsPerDp;
    _scaler.KeepTouchTargets(pixelsPerDp);
}

void SdlScreen::Layout(Scene& scene) {
    TextLabel::SetFontMeasure(scene, _measure);
    // Taken before ApplyTo, so that new insets or density already shape this layout.
    if (auto facts = SystemScreen::Since(_systemPost)) {
        SetInsets(facts->insets);
        SetDensity(facts->pixelsPerDp);
    }
    _scaler.SetWindowSize(_video.DrawableSize());
    _scaler.ApplyTo(scene.Root());
    _layoutPass.Run(scene);
}

void SdlScreen::ForgetTextures() {
    ++_textureResets;
    _drawer.Pictures().Clear();
    _drawer.Labels().Clear();
}

void SdlScreen::Draw(Scene& scene) {
    TextLabel::SetFontMeasure(scene, _measure);
    ++_drawCount;
    _drawer.Prepare(scene.Root(), _scaler);
    // An opaque fill over the whole screen paints every pixel the background would.
    if (!_drawer.CoversScreen())
        _video.Clear(ColorRoles::Get(scene, "background", Background));
    _drawer.DrawPrepared();
    if (_screenshot) {
        // The request is cleared before saving because SaveScreenshot throws on failure; otherwise
        // the next frame would try the same file again.
        std::filesystem::path file = std::move(*_screenshot);
        _screenshot.reset();
        SaveScreenshot(_video.Renderer(), file);
    }
    _video.Present();
    _drawer.EndFrame();
}

} // namespace engine
