#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneChanges.h"

namespace engine {

// Base of everything that draws in its node's rectangle (images, text labels). Pointer
// dispatch hits a node through its graphics: a graphic that is a raycast target and lies
// under the pointer, inside every mask above it, makes its node a candidate. Its touch size
// may take the pointer over a larger area than it draws (PointerDispatcher says who wins
// where two such areas meet).
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { SceneChanges::Write(_color, color); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Whether masks above the node clip this graphic (drawing and hits alike).
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool maskable) { SceneChanges::Write(_maskable, maskable); }
    // The least size of the area that takes the pointer, in the node's own units, so that it
    // scales with the node as the drawing does; 0 on an axis keeps the drawn extent.
    Vec2 TouchSize() const { return _touchSize; }
    void SetTouchSize(Vec2 size) { _touchSize = size; }
    // The canvas rectangle that takes the pointer: the drawn one grown to the touch size and
    // kept on the screen where it can be (GrowToTouchSize).
    Rect TouchRect() const;

    static void Describe(ClassTable<Graphic>& table);

protected:
    Color _color {};
    bool _raycastTarget { true };
    bool _maskable { true };
    Vec2 _touchSize {};
};

// Clips the drawing of the node's descendants, and the pointer hits on them, to the
// node's rectangle (a scroll view's viewport).
class Mask : public Component {
public:
    // Whether the masking node's own graphic is drawn, or only used as the clip shape.
    bool ShowGraphic() const { return _showGraphic; }

    static void Describe(ClassTable<Mask>& table);

private:
    bool _showGraphic { true };
};

} // namespace engine
