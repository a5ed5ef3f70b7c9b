#pragma once

#include "platform/core/Math.h"

namespace engine {

class Node;

// Maps the canvas (reference units, y up, origin at the lower left) to window pixels
// (y down, origin at the upper left) with one uniform scale that fits the reference size
// into the window's safe area (the window less its insets). A portrait area narrower than
// the reference's shape matches its width and gets a taller canvas; a wide one matches the
// height and gets a wider canvas. Two limits can bend that fit:
// - a least scale, so that a reference size stays a physical size (touch targets in dp on a
//   small phone); the canvas is then narrower or shorter than the reference;
// - a widest canvas, so that a reading column does not stretch across a wide window; the
//   canvas is then centred in the area.
// The canvas lies inside the safe area; what is left of the window is not the scene's.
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
    void SetInsets(Insets pixels);
    Insets GetInsets() const { return _insets; }
    // The reference's touch target: 126 units, 48 dp where the reference's width is 412 dp.
    static constexpr float TouchTargetUnits = 126;
    static constexpr float TouchTargetDp = 48;

    // Window pixels per reference unit at least; 0 lets the fit alone decide.
    void SetLeastScale(float pixelsPerUnit);
    // The least scale that keeps a touch target of the reference at TouchTargetDp or more on a
    // screen of this density (window pixels per dp); 0 lifts the floor.
    void KeepTouchTargets(float pixelsPerDp) {
        SetLeastScale(pixelsPerDp * TouchTargetDp / TouchTargetUnits);
    }
    float LeastScale() const { return _leastScale; }
    // The widest canvas in reference units; 0 for no limit.
    void SetWidestCanvas(float units);
    float WidestCanvas() const { return _widestCanvas; }

    // Window pixels per reference unit.
    float Scale() const { return _scale; }
    Vec2 CanvasSize() const { return _canvas; }
    // Where the canvas lies, in window pixels; (x, y) is its upper-left corner.
    Rect CanvasArea() const { return _area; }

    Vec2 CanvasToWindow(Vec2 canvasPoint) const;
    Vec2 WindowToCanvas(Vec2 windowPoint) const;
    // A canvas rectangle as window pixels; (x, y) of the result is the upper-left corner.
    Rect CanvasToWindow(const Rect& canvasRect) const;

    // Gives the root the canvas size, so the scene's anchors follow the window.
    void ApplyTo(Node& root) const;

private:
    void Update();

    Vec2 _reference;
    Vec2 _window;
    Insets _insets;
    float _leastScale { 0 };
    float _widestCanvas { 0 };
    Rect _area;
    Vec2 _canvas;
    float _scale { 1 };
};

} // namespace engine
