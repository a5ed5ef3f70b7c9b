#pragma once

#include "platform/core/Math.h"
#include "platform/sdl/SdlLabelCache.h"
#include "platform/sdl/SdlPictureCache.h"

#include <cstddef>
#include <vector>

struct SDL_Renderer;

namespace engine {

class CanvasScaler;
class Graphic;
class Image;
class Node;
class SdlFonts;
class TextLabel;

// Draws the active part of a tree in tree order (a node's graphics, then its children, so
// later siblings draw over earlier ones). A Mask clips its node's descendants to the node's
// rectangle, masks inside masks to the common part; a graphic that is not maskable is
// clipped by the screen only. Graphics outside their clip are skipped, and a subtree whose
// mask leaves nothing visible is not walked at all (a carousel's pages off screen).
//
// What an opaque fill over the whole screen hides is not drawn: the graphics are gathered in
// drawing order first, and drawing starts at the last plain image (no picture, full alpha,
// full fill, not turned) whose pixels, clip included, cover every pixel of the screen. The
// chapters and pages under the one in front therefore cost nothing, and neither does
// clearing the screen (CoversScreen). Opaque fills are written without blending, which
// gives the same pixels as blending at full alpha.
class SdlSceneDrawer {
public:
    struct Stats {
        int drawn { 0 };
        // Graphics skipped because they lie outside their clip.
        int culled { 0 };
        // Subtrees not walked because their mask lies off screen.
        int prunedSubtrees { 0 };
        // Graphics skipped because an opaque fill drawn after them covers the screen.
        int covered { 0 };
    };

    SdlSceneDrawer(SDL_Renderer* renderer, SdlFonts& fonts)
        : _renderer(renderer), _pictures(renderer), _labels(renderer, fonts) {}

    // Gathers and draws the tree: Prepare, then DrawPrepared.
    void Draw(Node& root, const CanvasScaler& scaler);
    // Gathers what the tree would draw and finds what is hidden; draws nothing.
    void Prepare(Node& root, const CanvasScaler& scaler);
    // Whether the prepared frame paints every pixel of the screen with an opaque fill, so
    // clearing the screen first would change nothing.
    bool CoversScreen() const { return _covers; }
    // Draws what Prepare gathered, from the last cover on.
    void DrawPrepared();
    // Lets the caches drop what was not drawn; call once per frame after drawing.
    void EndFrame();

    const Stats& LastFrame() const { return _stats; }
    SdlPictureCache& Pictures() { return _pictures; }
    SdlLabelCache& Labels() { return _labels; }

private:
    struct Item {
        const Graphic* graphic { nullptr };
        Rect rect;
        Rect clip;
    };

    void Gather(Node& node, const Rect& maskClip);
    bool Covers(const Item& item) const;
    void DrawImage(const Image& image, const Rect& canvasRect, const Rect& clip);
    void DrawLabel(const TextLabel& label, const Rect& canvasRect, const Rect& clip);
    void DrawLitSpans(const TextLabel& label, const Rect& canvasRect, float top, float column);
    void SetClip(const Rect& canvasClip);

    SDL_Renderer* _renderer;
    SdlPictureCache _pictures;
    SdlLabelCache _labels;
    const CanvasScaler* _scaler { nullptr };
    Rect _screen;
    Stats _stats;
    std::vector<Item> _items;
    // Index of the first item drawn; whether that item covers the screen.
    std::size_t _cover { 0 };
    bool _covers { false };
    int _windowWidth { 0 };
    int _windowHeight { 0 };
};

} // namespace engine
