#include "platform/sdl/SdlSceneDrawer.h"

#include "platform/layout/CanvasScaler.h"
#include "platform/scene/Node.h"
#include "platform/sdl/SdlColor.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A disabled mask counts as none, so callers test only for null.
const Mask* EnabledMask(const Node& node) {
    auto* mask = node.GetComponent<Mask>();
    return mask && mask->IsEnabled() ? mask : nullptr;
}

bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

SDL_FRect ToSdl(const Rect& r) { return { r.x, r.y, r.width, r.height }; }

// Offset of the content inside its box along one axis: 0 start, 0.5 middle, 1 end.
float AlignmentShare(int index) { return static_cast<float>(index) * 0.5F; }

} // namespace

void SdlSceneDrawer::Draw(Node& root, const CanvasScaler& scaler) {
    Prepare(root, scaler);
    DrawPrepared();
}

// Keeps a pointer to the scaler and to the gathered graphics, so both must stay alive and the tree
// unchanged until DrawPrepared has run.
void SdlSceneDrawer::Prepare(Node& root, const CanvasScaler& scaler) {
    _scaler = &scaler;
    _stats = {};
    _items.clear();
    // The screen clip is in canvas units, while the window size read next is in pixels; Covers
    // compares in pixels.
    _screen = { 0, 0, scaler.CanvasSize().x, scaler.CanvasSize().y };
    SDL_GetRendererOutputSize(_renderer, &_windowWidth, &_windowHeight);
    if (root.ActiveInScene())
        Gather(root, _screen);
    _cover = 0;
    _covers = false;
    // Searching from the end finds the last cover, which hides the most. The index is unsigned, so
    // it is tested before it is decremented: three items are visited as 2, 1, 0.
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (Covers(_items[i])) {
            _cover = i;
            _covers = true;
            break;
        }
    }
    // The cover's index equals the number of items before it, and is 0 when nothing covers.
    _stats.covered = static_cast<int>(_cover);
}

void SdlSceneDrawer::DrawPrepared() {
    for (std::size_t i = _cover; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (auto* image = dynamic_cast<const Image*>(item.graphic))
            DrawImage(*image, item.rect, item.clip);
        else if (auto* label = dynamic_cast<const TextLabel*>(item.graphic))
            DrawLabel(*label, item.rect, item.clip);
        ++_stats.drawn;
    }
    // The items hold raw pointers into the tree, so they are not kept past the frame. Resetting
    // the clip keeps the last item's clip from limiting later drawing.
    _items.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlSceneDrawer::EndFrame() {
    _pictures.EndFrame();
    _labels.EndFrame();
}

// The clip passed in comes from the masks above this node. The node's own mask narrows it only for
// the children, so the node's own graphics are not cut by it.
void SdlSceneDrawer::Gather(Node& node, const Rect& maskClip) {
    Rect rect = node.Rect().CanvasRect();
    const Mask* mask = EnabledMask(node);
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<const Graphic*>(&node.ComponentAt(i));
        // A mask that does not show its graphic hides the graphics on its own node, while the
        // children are still walked.
        if (!graphic || !graphic->IsEnabled() || (mask && !mask->ShowGraphic()))
            continue;
        const Rect& clip = graphic->Maskable() ? maskClip : _screen;
        if (IsEmpty(clip) || !rect.Overlaps(clip)) {
            ++_stats.culled;
            continue;
        }
        if (dynamic_cast<const Image*>(graphic) || dynamic_cast<const TextLabel*>(graphic))
            _items.push_back({ graphic, rect, clip });
    }
    Rect childClip = mask ? maskClip.Intersect(rect) : maskClip;
    if (mask && IsEmpty(childClip)) {
        ++_stats.prunedSubtrees;
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        // Testing the child's own flag is enough, because the walk reaches it only through parents
        // already found active.
        if (child.ActiveSelf())
            Gather(child, childClip);
    }
}

// Answers no unless each window pixel is certain to be overwritten. A picture may have transparent
// parts, and a turned rectangle may leave corners bare, so both are ruled out.
bool SdlSceneDrawer::Covers(const Item& item) const {
    auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || image->Picture() || image->FillAmount() < 1 || ToSdlColor(image->GetColor()).a != 255 ||
        image->Owner().Rect().Rotation().AngleZ() != 0)
        return false;
    // The pixels SDL fills: the clip as SetClip rounds it, the rectangle as the renderer
    // truncates it.
    Rect c = _scaler->CanvasToWindow(item.clip);
    // In a window 800 wide, a clip from 0.4 to 799.6 rounds to 0 and 800 and passes; one starting
    // at 0.6 rounds to 1 and fails.
    if (std::lround(c.x) > 0 || std::lround(c.y) > 0 || std::lround(c.x + c.width) < _windowWidth ||
        std::lround(c.y + c.height) < _windowHeight)
        return false;
    Rect w = _scaler->CanvasToWindow(item.rect);
    // Truncation differs from rounding: a width of 799.9 counts as 799 and does not cover 800
    // pixels.
    int left = static_cast<int>(w.x);
    int top = static_cast<int>(w.y);
    return left <= 0 && top <= 0 && left + static_cast<int>(w.width) >= _windowWidth &&
           top + static_cast<int>(w.height) >= _windowHeight;
}

void SdlSceneDrawer::SetClip(const Rect& canvasClip) {
    Rect w = _scaler->CanvasToWindow(canvasClip);
    // Edges round to the nearest pixel, so neighbouring clips neither overlap nor leave a gap.
    int left = static_cast<int>(std::lround(w.x));
    int top = static_cast<int>(std::lround(w.y));
    // The size is the difference of the rounded edges, not a rounded size. Clips from 0 to 100.4
    // and from 100.4 to 200 thus meet exactly at pixel 100.
    SDL_Rect clip { left, top, static_cast<int>(std::lround(w.x + w.width)) - left,
                    static_cast<int>(std::lround(w.y + w.height)) - top };
    SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlSceneDrawer::DrawImage(const Image& image, const Rect& canvasRect, const Rect& clip) {
    float fill = image.FillAmount();
    if (fill <= 0)
        return;
    Rect box = canvasRect;
    const auto& picture = image.Picture();
    if (picture && image.PreserveAspect() && picture->Width() > 0 && picture->Height() > 0) {
        float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
        float width = std::min(box.width, box.height * aspect);
        float height = width / aspect;
        box = { box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height };
    }
    SetClip(clip);
    SDL_FRect dst = ToSdl(_scaler->CanvasToWindow(box));
    SDL_Color color = ToSdlColor(image.GetColor());
    const RectTransform& transform = image.Owner().Rect();
    // SDL turns clockwise on a y-down screen; the scene's angles turn counter-clockwise, y up.
    double degrees = -static_cast<double>(transform.Rotation().AngleZ()) * 180.0 / std::numbers::pi;
    SDL_FPoint pivot { transform.Pivot().x * dst.w, (1 - transform.Pivot().y) * dst.h };
    dst.w *= fill;

    if (!picture) {
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        // At full alpha blending changes nothing, and the software renderer fills far faster
        // without it.
        if (color.a == 255)
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(_renderer, &dst);
        if (color.a == 255)
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Texture* texture =
        _pictures.Texture(*picture, image.Mask() ? SdlPictureCache::Use::Mask : SdlPictureCache::Use::Colors,
                          Ink { color.r, color.g, color.b });
    if (!texture)
        return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_Rect src { 0, 0, static_cast<int>(std::lround(static_cast<float>(width) * fill)), height };
    // An inked mask has its colour in its texels already.
    if (image.Mask() && _pictures.InksMasks())
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    else
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (degrees == 0)
        SDL_RenderCopyF(_renderer, texture, &src, &dst);
    else
        SDL_RenderCopyExF(_renderer, texture, &src, &dst, degrees, &pivot, SDL_FLIP_NONE);
}

// Called before the glyphs are copied, so the marks lie behind the text. It uses the same top and
// column share as the lines, which keeps both aligned.
void SdlSceneDrawer::DrawLitSpans(const TextLabel& label, const Rect& canvasRect, float top, float column) {
    if (!label.Highlight())
        return;
    const TextLayout& layout = label.Layout();
    Vec2 scale = label.Owner().Rect().CanvasScale();
    SDL_Color lit = ToSdlColor(label.LitColor());
    SDL_SetRenderDrawColor(_renderer, lit.r, lit.g, lit.b, lit.a);
    // A little room around the glyphs, as a marker pen leaves it.
    float pad = static_cast<float>(layout.lineSkip) * 0.08F;
    for (const TextLabel::LitSpan& span : label.LitSpans()) {
        const TextLine& line = layout.lines[span.line];
        float lineWidth = static_cast<float>(line.width) * scale.x;
        float lineTop =
            top - static_cast<float>(span.line * static_cast<std::size_t>(layout.lineSkip)) * scale.y;
        float height = static_cast<float>(layout.lineSkip) * scale.y;
        // The padding is in label units and widens both sides: a line skip of 50 gives 4, so a
        // span 100 wide is drawn 108 wide before scaling.
        Rect box { canvasRect.x + (canvasRect.width - lineWidth) * column + (span.x - pad) * scale.x,
                   lineTop - height, (span.width + 2 * pad) * scale.x, height };
        SDL_FRect dst = ToSdl(_scaler->CanvasToWindow(box));
        SDL_RenderFillRectF(_renderer, &dst);
    }
}

void SdlSceneDrawer::DrawLabel(const TextLabel& label, const Rect& canvasRect, const Rect& clip) {
    const TextLayout& layout = label.Layout();
    if (layout.lines.empty())
        return;
    SetClip(clip);
    Vec2 scale = label.Owner().Rect().CanvasScale();
    // Lines are rasterised at the pixel size they are drawn at; their pixels are window
    // pixels, placed on whole pixels so that they are copied, not filtered.
    float windowScale = _scaler->Scale();
    float pixelsPerUnit = scale.y * windowScale;
    if (!(pixelsPerUnit > 0))
        return;
    int alignment = static_cast<int>(label.GetAlignment());
    float column = AlignmentShare(alignment % 3);
    float row = AlignmentShare(alignment / 3);
    float textHeight = static_cast<float>(layout.Height()) * scale.y;
    float top = canvasRect.Top() - (canvasRect.height - textHeight) * row;
    SDL_Color color = ToSdlColor(label.GetColor());
    DrawLitSpans(label, canvasRect, top, column);

    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        float lineTop = top - static_cast<float>(i * static_cast<std::size_t>(layout.lineSkip)) * scale.y;
        if (lineTop <= clip.y)
            break;
        float lineBottom = lineTop - static_cast<float>(layout.lineSkip) * scale.y;
        if (lineBottom >= clip.Top() || layout.lines[i].length == 0)
            continue;
        // Only lines inside the clip are rasterised: a long text in a scroll view pays for
        // what shows.
        SdlLabelCache::LineTexture line =
            _labels.Line(label, i, pixelsPerUnit, Ink { color.r, color.g, color.b });
        if (!line.texture)
            continue;
        float width = static_cast<float>(line.width) * scale.x / scale.y / windowScale;
        float height = static_cast<float>(line.height) / windowScale;
        Rect box { canvasRect.x + (canvasRect.width - width) * column, lineTop - height, width, height };
        SDL_FRect dst = ToSdl(_scaler->CanvasToWindow(box));
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        dst.w = static_cast<float>(line.width) * scale.x / scale.y;
        dst.h = static_cast<float>(line.height);
        // Hinted at a small pixel size (a wide window's canvas is drawn small), a line comes out
        // a little wider than it measured at the label's own size: squeezed into the label by
        // that little, it keeps inside its column instead of running past the margin.
        SDL_FRect room = ToSdl(_scaler->CanvasToWindow(canvasRect));
        if (dst.w > room.w + 1) {
            dst.x = std::round(room.x);
            dst.w = room.w;
        }
        // An inked line has its colour in its texels already.
        if (_labels.InksLines())
            SDL_SetTextureColorMod(line.texture, 255, 255, 255);
        else
            SDL_SetTextureColorMod(line.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(line.texture, color.a);
        SDL_RenderCopyF(_renderer, line.texture, nullptr, &dst);
    }
}

} // namespace engine
