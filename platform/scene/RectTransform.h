#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace engine {

class Node;

// The layout rectangle every node has. Coordinates are y-up, in reference units, relative
// to the parent's rectangle, as in a UI canvas:
// - the anchors (AnchorMin, AnchorMax, fractions of the parent's size) mark a reference area
//   in the parent; where they differ on an axis the rectangle stretches with the parent,
//   its size on that axis being the parent's share plus SizeDelta;
// - the pivot (a fraction of the own size) is the point that AnchoredPosition places,
//   measured from the anchors' reference point;
// - LocalPosition is the same placement measured from the parent's pivot instead.
class RectTransform {
public:
    explicit RectTransform(Node& owner) : _owner(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 v) { Assign(_anchorMin, v); }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 v) { Assign(_anchorMax, v); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 v) { Assign(_pivot, v); }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { Assign(_anchoredPosition, v); }
    // The size relative to the anchors: on a stretching axis, what is added to the parent's share.
    Vec2 SizeDelta() const { return _sizeDelta; }
    // Sets the size relative to the anchors; on a stretching axis 0 fills the anchored share.
    void SetSizeDelta(Vec2 v) { Assign(_sizeDelta, v); }

    // The rectangle's absolute width and height (stretching taken into account).
    Vec2 Size() const;
    // Sets the absolute size under the current anchors: on a stretching axis, 1 means one unit wide.
    void SetSize(Vec2 size);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 v) { Assign(_localScale, v); }
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat q) { Assign(_localRotation, q); }
    // Rotation in scene space: the product of the ancestors' local rotations and this one.
    Quat Rotation() const;
    void SetRotation(Quat sceneRotation);

    // The lower-left corner of the rectangle relative to its own pivot.
    Vec2 RectMin() const { return Size() * _pivot * -1.0F; }

    // Canvas space: the root rectangle's lower-left corner is (0, 0), y up, in reference
    // units. Scale is inherited; rotation is not (only pictures draw rotated, about their
    // pivot), so hit tests and clipping work on upright rectangles. The size and canvas
    // placement are kept from the last read until any rectangle of the scene or the tree's
    // shape changes (Scene::GeometryRevision), so the reads of a drawn frame cost one
    // computation per node instead of a walk up the chain each.
    Vec2 CanvasScale() const;
    Vec2 CanvasPivot() const;
    Rect CanvasRect() const;
    // A canvas point in this rectangle's local coordinates (origin at the pivot).
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;

private:
    // What the canvas reads are made of, valid while `revision` is the scene's.
    struct Geometry {
        std::uint64_t revision { 0 };
        Vec2 size;
        Vec2 canvasScale;
        Vec2 canvasPivot;
    };

    template <class T> void Assign(T& field, T value) {
        if (field == value)
            return;
        field = value;
        Moved();
    }
    void Moved();
    const Geometry& Current() const;
    const RectTransform* ParentRect() const;
    Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;

    Node& _owner;
    Vec2 _anchorMin { 0.5F, 0.5F };
    Vec2 _anchorMax { 0.5F, 0.5F };
    Vec2 _pivot { 0.5F, 0.5F };
    Vec2 _anchoredPosition {};
    Vec2 _sizeDelta { 100, 100 };
    float _z { 0 };
    Vec3 _localScale { 1, 1, 1 };
    Quat _localRotation {};
    mutable Geometry _geometry;
};

} // namespace engine
