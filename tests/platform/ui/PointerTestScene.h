#pragma once

#include "platform/headless/TestClock.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatcher.h"

#include <string>

namespace engine::testing {

// A 1080 × 1920 canvas stepped by a frame loop on a test clock at 60 frames a second, with
// the pointer updated in the loop's input stage as the platform does it.
struct PointerScene {
    Scene scene;
    TestClock clock;
    FrameLoop loop { scene, clock };
    PointerDispatcher pointer { scene };

    PointerScene() {
        scene.SetTargetFrameRate(60);
        scene.Root().Rect().SetSizeDelta({ 1080, 1920 });
        loop.SetStages({ [this] { pointer.Update(); }, nullptr, nullptr, nullptr, nullptr });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            loop.RunFrame();
    }

    void Tap(Vec2 at, PointerButton button = PointerButton::Left) {
        pointer.Press(at, button);
        pointer.Release(at, button);
    }

    // Presses at `from`, moves to `to` in equal steps, one per frame, and releases there.
    void Drag(Vec2 from, Vec2 to, int frames, PointerButton button = PointerButton::Left) {
        pointer.Press(from, button);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            pointer.Move(from + (to - from) * t);
            loop.RunFrame();
        }
        pointer.Release(to, button);
    }
};

// A child whose lower-left corner sits at (r.x, r.y) from the parent's lower-left corner,
// hittable through a plain graphic unless `hittable` is false.
inline Node& Box(Node& parent, std::string name, Rect r, bool hittable = true) {
    Node& node = parent.AddChild(std::move(name));
    RectTransform& rect = node.Rect();
    rect.SetAnchorMin({ 0, 0 });
    rect.SetAnchorMax({ 0, 0 });
    rect.SetPivot({ 0, 0 });
    rect.SetAnchoredPosition({ r.x, r.y });
    rect.SetSizeDelta({ r.width, r.height });
    if (hittable)
        node.AddComponent<Graphic>();
    return node;
}

} // namespace engine::testing
