#pragma once

#include "platform/layout/Math.h"
#include "platform/sdl/SdlLabelCache.h"
#include "platform/sdl/SdlPictureCache.h"

struct SDL_Renderer;

namespace engine {

class CanvasScaler;
class Image;
class Node;
class SdlFonts;
class TextLabel;

// Draws the active part of a tree in tree order (a node's graphics, then its children, so
// later siblings draw over earlier ones). A Mask clips its node's descendants to the node's
// rectangle, masks inside masks to the common part; a graphic that is not maskable is
// clipped by the screen only. Graphics outside their clip are skipped, and a subtree whose
// mask leaves nothing visible is not walked at all (a carousel's pages off screen).
class SdlSceneDrawer {
public:
    struct Stats {
        int drawn { 0 };
        // Graphics skipped because they lie outside their clip.
        int culled { 0 };
        // Subtrees not walked because their mask lies off screen.
        int prunedSubtrees { 0 };
    };

    SdlSceneDrawer(SDL_Renderer* renderer, SdlFonts& fonts)
        : _renderer(renderer), _pictures(renderer), _labels(renderer, fonts) {}

    void Draw(Node& root, const CanvasScaler& scaler);
    // Lets the caches drop what was not drawn; call once per frame after drawing.
    void EndFrame();

    const Stats& LastFrame() const { return _stats; }
    SdlPictureCache& Pictures() { return _pictures; }
    SdlLabelCache& Labels() { return _labels; }

private:
    void DrawNode(Node& node, const Rect& maskClip);
    void DrawImage(const Image& image, const Rect& canvasRect, const Rect& clip);
    void DrawLabel(const TextLabel& label, const Rect& canvasRect, const Rect& clip);
    void SetClip(const Rect& canvasClip);

    SDL_Renderer* _renderer;
    SdlPictureCache _pictures;
    SdlLabelCache _labels;
    const CanvasScaler* _scaler { nullptr };
    Rect _screen;
    Stats _stats;
};

} // namespace engine
