/*
 * Keeps a scale, a canvas size and a canvas area in step with the window, insets and limits: those
 * setters store their value and recompute all three through Update. The conversions and ApplyTo
 * then just read the results, but the root node changes only when ApplyTo is called.
 */
#include "platform/layout/CanvasScaler.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace engine {

void CanvasScaler::SetWindowSize(Vec2 pixels) {
    _window = pixels;
    Update();
}

void CanvasScaler::SetInsets(Insets pixels) {
    _insets = pixels;
    Update();
}

void CanvasScaler::SetLeastScale(float pixelsPerUnit) {
    _leastScale = pixelsPerUnit;
    Update();
}

void CanvasScaler::SetWidestCanvas(float units) {
    _widestCanvas = units;
    Update();
}

void CanvasScaler::Update() {
    // Insets larger than the window (a window being resized) leave an empty area, not a negative one.
    float left = std::clamp(_insets.left, 0.0F, _window.x);
    float top = std::clamp(_insets.top, 0.0F, _window.y);
    _area = { left, top, std::max(0.0F, _window.x - left - std::max(0.0F, _insets.right)),
              std::max(0.0F, _window.y - top - std::max(0.0F, _insets.bottom)) };
    float byWidth = _reference.x > 0 ? _area.width / _reference.x : 0;
    float byHeight = _reference.y > 0 ? _area.height / _reference.y : 0;
    // The smaller ratio makes the whole reference fit; the floor may then raise it, which shrinks
    // the canvas below the reference.
    _scale = std::max(std::min(byWidth, byHeight), _leastScale);
    // A minimised window has no pixels; keep the mapping invertible.
    if (_scale <= 0)
        _scale = 1;
    _canvas = Vec2 { _area.width, _area.height } * (1 / _scale);
    // A 2400 x 1080 window at scale 0.5625 has a canvas about 4267 wide. A limit of 1080 narrows
    // the area to 607.5 pixels and moves it right by 896.25.
    if (_widestCanvas > 0 && _canvas.x > _widestCanvas) {
        float width = _widestCanvas * _scale;
        _area.x += (_area.width - width) / 2;
        _area.width = width;
        _canvas.x = _widestCanvas;
    }
}

Vec2 CanvasScaler::CanvasToWindow(Vec2 p) const {
    return { _area.x + p.x * _scale, _area.y + (_canvas.y - p.y) * _scale };
}

Vec2 CanvasScaler::WindowToCanvas(Vec2 p) const {
    return { (p.x - _area.x) / _scale, _canvas.y - (p.y - _area.y) / _scale };
}

Rect CanvasScaler::CanvasToWindow(const Rect& r) const {
    // The flip makes the canvas rectangle's top edge the window's smaller y, so the upper-left
    // corner is the one converted.
    Vec2 upperLeft = CanvasToWindow(Vec2 { r.x, r.Top() });
    return { upperLeft.x, upperLeft.y, r.width * _scale, r.height * _scale };
}

void CanvasScaler::ApplyTo(Node& root) const {
    RectTransform& rect = root.Rect();
    if (rect.SizeDelta() != _canvas)
        rect.SetSizeDelta(_canvas);
}

} // namespace engine
