#include "platform/layout/CanvasScaler.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace engine {

void CanvasScaler::SetWindowSize(Vec2 pixels) {
    _window = pixels;
    float byWidth = _reference.x > 0 ? pixels.x / _reference.x : 0;
    float byHeight = _reference.y > 0 ? pixels.y / _reference.y : 0;
    _scale = std::min(byWidth, byHeight);
    // A minimised window has no pixels; keep the mapping invertible.
    if (_scale <= 0)
        _scale = 1;
    _canvas = pixels * (1 / _scale);
}

Vec2 CanvasScaler::CanvasToWindow(Vec2 p) const { return { p.x * _scale, (_canvas.y - p.y) * _scale }; }

Vec2 CanvasScaler::WindowToCanvas(Vec2 p) const { return { p.x / _scale, _canvas.y - p.y / _scale }; }

Rect CanvasScaler::CanvasToWindow(const Rect& r) const {
    Vec2 upperLeft = CanvasToWindow(Vec2 { r.x, r.Top() });
    return { upperLeft.x, upperLeft.y, r.width * _scale, r.height * _scale };
}

void CanvasScaler::ApplyTo(Node& root) const {
    RectTransform& rect = root.Rect();
    if (rect.SizeDelta() != _canvas)
        rect.SetSizeDelta(_canvas);
}

} // namespace engine
