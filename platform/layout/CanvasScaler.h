#pragma once

#include "platform/core/Math.h"

namespace engine {

class Node;

// Maps the canvas (reference units, y up, origin at the lower left) to window pixels
// (y down, origin at the upper left) with one uniform scale that fits the reference size
// into the window. A portrait window narrower than the reference's shape matches its width
// and gets a taller canvas; a wide one matches the height and gets a wider canvas. The
// canvas always covers the whole window.
class CanvasScaler {
public:
    static constexpr Vec2 DefaultReference { 1080, 1920 };

    explicit CanvasScaler(Vec2 reference = DefaultReference) : _reference(reference) {
        SetWindowSize(reference);
    }

    Vec2 Reference() const { return _reference; }
    // The drawable size in pixels (on high-DPI screens larger than the window's points).
    void SetWindowSize(Vec2 pixels);
    Vec2 WindowSize() const { return _window; }
    // Window pixels per reference unit.
    float Scale() const { return _scale; }
    Vec2 CanvasSize() const { return _canvas; }

    Vec2 CanvasToWindow(Vec2 canvasPoint) const;
    Vec2 WindowToCanvas(Vec2 windowPoint) const;
    // A canvas rectangle as window pixels; (x, y) of the result is the upper-left corner.
    Rect CanvasToWindow(const Rect& canvasRect) const;

    // Gives the root the canvas size, so the scene's anchors follow the window.
    void ApplyTo(Node& root) const;

private:
    Vec2 _reference;
    Vec2 _window;
    Vec2 _canvas;
    float _scale { 1 };
};

} // namespace engine
