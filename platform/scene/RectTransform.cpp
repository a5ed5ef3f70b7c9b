/*
 * Computes a rectangle's absolute size and canvas placement from fields stored relative to its
 * parent, and converts absolute values back into those fields. Reads of size and canvas placement
 * go through Current, which builds on the parent's result and keeps its own until the scene's
 * geometry revision differs. Setters go through Assign, which reports to the scene only when a
 * value really changes. Rotation stays outside the kept geometry and is multiplied up the parents
 * on each read.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
    Node* parent = _owner.Parent();
    return parent ? &parent->Rect() : nullptr;
}

void RectTransform::Moved() { _owner.GetScene().GeometryChanged(); }

// Each node computes from its parent's kept geometry, so filling the whole tree after a
// change costs one step per node.
const RectTransform::Geometry& RectTransform::Current() const {
    // The revision comes from the scene, so even reading a size throws once the scene is gone.
    std::uint64_t revision = _owner.GetScene().GeometryRevision();
    if (_geometry.revision == revision)
        return _geometry;
    Geometry fresh;
    fresh.revision = revision;
    Vec2 ownScale { _localScale.x, _localScale.y };
    if (const RectTransform* parent = ParentRect()) {
        const Geometry& above = parent->Current();
        // With a parent 400 wide, anchors at 0.25 and 0.75 and a SizeDelta of 20, the width is 400
        // * 0.5 + 20 = 220. Equal anchors make the share 0, so SizeDelta is the whole size.
        fresh.size = above.size * (_anchorMax - _anchorMin) + _sizeDelta;
        fresh.canvasScale = above.canvasScale * ownScale;
        Vec2 local = AnchorReference(above.size, parent->_pivot) + _anchoredPosition;
        // The offset is in the parent's units, so the parent's scale applies to it and not this
        // node's own.
        fresh.canvasPivot = above.canvasPivot + above.canvasScale * local;
    } else {
        fresh.size = _sizeDelta;
        fresh.canvasScale = ownScale;
        // Without a parent, anchors and anchored position play no part; at scale 1 the lower-left
        // corner lands on (0, 0).
        fresh.canvasPivot = fresh.size * _pivot;
    }
    _geometry = fresh;
    return _geometry;
}

Vec2 RectTransform::Size() const { return Current().size; }

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = ParentRect();
    Vec2 stretched = parent ? parent->Size() * (_anchorMax - _anchorMin) : Vec2 {};
    // Under a parent 400 wide with anchors 0 and 1, a width of 300 is stored as -100. The width
    // therefore still follows later changes of the parent or the anchors.
    Assign(_sizeDelta, size - stretched);
}

// The anchors' reference point for the pivot, relative to the parent's pivot.
Vec2 RectTransform::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
    // The own pivot picks a point between the anchors. With anchors 0 and 1, own pivot 0.25 and a
    // parent 400 wide with pivot 0.5, the point is -200 + 100 = -100 from the parent's pivot.
    Vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentSize * parentPivot * -1.0F + parentSize * anchor;
}

Vec3 RectTransform::LocalPosition() const {
    const RectTransform* parent = ParentRect();
    Vec2 p = (parent ? AnchorReference(parent->Size(), parent->_pivot) : Vec2 {}) + _anchoredPosition;
    return { p.x, p.y, _z };
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // Only the offset from the anchors is stored, so anchors, pivot and the parent's size should
    // be final before this call; changing them later moves the local position.
    const RectTransform* parent = ParentRect();
    Vec2 reference = parent ? AnchorReference(parent->Size(), parent->_pivot) : Vec2 {};
    Assign(_anchoredPosition, Vec2 { position.x, position.y } - reference);
    Assign(_z, position.z);
}

Quat RectTransform::Rotation() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void RectTransform::SetRotation(Quat sceneRotation) {
    const RectTransform* parent = ParentRect();
    // Undoes the parent's rotation on the left, matching the order in Rotation; quaternion
    // products do not commute.
    Assign(_localRotation, parent ? parent->Rotation().Inverse() * sceneRotation : sceneRotation);
}

Vec2 RectTransform::CanvasScale() const { return Current().canvasScale; }

Vec2 RectTransform::CanvasPivot() const { return Current().canvasPivot; }

Rect RectTransform::CanvasRect() const {
    const Geometry& geometry = Current();
    // Steps back from the pivot to the lower-left corner: a width of 200 with pivot 0.5 and scale
    // 2 puts the corner 200 to the left of the pivot.
    Vec2 min = geometry.canvasPivot + geometry.size * _pivot * -1.0F * geometry.canvasScale;
    Vec2 size = geometry.size * geometry.canvasScale;
    return { min.x, min.y, size.x, size.y };
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    const Geometry& geometry = Current();
    Vec2 scale = geometry.canvasScale;
    Vec2 offset = canvasPoint - geometry.canvasPivot;
    // An axis scaled to 0 has no inverse, so its coordinate becomes 0, the pivot's own, instead of
    // a division by zero.
    return { scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0 };
}

} // namespace engine
