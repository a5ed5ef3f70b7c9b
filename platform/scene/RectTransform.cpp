#include "platform/scene/RectTransform.h"

#include "platform/scene/Node.h"

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
    Node* parent = _owner.Parent();
    return parent ? &parent->Rect() : nullptr;
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return _sizeDelta;
    return parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = ParentRect();
    Vec2 stretched = parent ? parent->Size() * (_anchorMax - _anchorMin) : Vec2 {};
    _sizeDelta = size - stretched;
}

// The anchors' reference point for the pivot, relative to the parent's pivot.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {};
    Vec2 parentSize = parent->Size();
    Vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent->RectMin() + parentSize * anchor;
}

Vec3 RectTransform::LocalPosition() const {
    Vec2 p = AnchorReference() + _anchoredPosition;
    return { p.x, p.y, _z };
}

void RectTransform::SetLocalPosition(Vec3 position) {
    _anchoredPosition = Vec2 { position.x, position.y } - AnchorReference();
    _z = position.z;
}

Quat RectTransform::Rotation() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void RectTransform::SetRotation(Quat sceneRotation) {
    const RectTransform* parent = ParentRect();
    _localRotation = parent ? parent->Rotation().Inverse() * sceneRotation : sceneRotation;
}

Vec2 RectTransform::CanvasScale() const {
    const RectTransform* parent = ParentRect();
    Vec2 own { _localScale.x, _localScale.y };
    return parent ? parent->CanvasScale() * own : own;
}

Vec2 RectTransform::CanvasPivot() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return Size() * _pivot;
    Vec3 local = LocalPosition();
    return parent->CanvasPivot() + parent->CanvasScale() * Vec2 { local.x, local.y };
}

Rect RectTransform::CanvasRect() const {
    Vec2 scale = CanvasScale();
    Vec2 min = CanvasPivot() + RectMin() * scale;
    Vec2 size = Size() * scale;
    return { min.x, min.y, size.x, size.y };
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    Vec2 scale = CanvasScale();
    Vec2 offset = canvasPoint - CanvasPivot();
    return { scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0 };
}

} // namespace engine
