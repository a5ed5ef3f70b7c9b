#pragma once

#include "platform/core/Math.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneChanges.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Scrollbar.h"

namespace engine {

// Content that moves inside a viewport (the viewport node, else the scroll view's own node)
// on its enabled axes: dragged with the left button or a finger, turned by the wheel, gliding
// on after a release while inertia is on, and held to its bounds: clamped, elastic (stretches
// past a bound, damped, and springs back) or unrestricted. The bounds: the content covers the
// viewport on each axis where it is larger; where it is smaller it stays where its pivot puts
// it (a content pivoted at its top stays at the viewport's top).
//
// Optional scrollbars follow the normalised position and drive it when dragged; each frame
// their handles take the visible share of the content. Their visibility, per axis:
//   Permanent                  always shown (the scene's own active flag decides);
//   AutoHide                   the scrollbar's node is deactivated while the content fits the
//                              viewport on that axis, and activated again when it does not;
//   AutoHideAndExpandViewport  as AutoHide, and the scroll view lays out the viewport: stretched
//                              over the scroll view's rectangle, less the scrollbar's thickness
//                              and the spacing (right edge for the vertical scrollbar, bottom
//                              edge for the horizontal one) while that scrollbar shows. Whether
//                              the content fits is judged against the full rectangle, so the
//                              decision never flips with the room the scrollbar takes. This
//                              needs a viewport node that is a child of the scroll view's node;
//                              with the scroll view's own node as viewport it acts as AutoHide.
// The spacing counts only where the scroll view lays out the viewport; elsewhere the scene
// places the scrollbars.
//
// Derived views may take over the three drag handlers and call these when they keep the drag.
class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    // The last value of each, for the description's range check.
    friend constexpr MovementType LastOf(MovementType) { return MovementType::Clamped; }
    friend constexpr ScrollbarVisibility LastOf(ScrollbarVisibility) {
        return ScrollbarVisibility::AutoHideAndExpandViewport;
    }

    Node* Content() const { return _content.Get(); }
    void SetContent(Node* content) {
        _content = content;
        Unsettle();
    }
    // The viewport node, or the scroll view's own node when none is set.
    Node& Viewport() const;
    void SetViewport(Node* viewport) {
        _viewport = viewport;
        Unsettle();
    }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) {
        _horizontal = on;
        Unsettle();
    }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) {
        _vertical = on;
        Unsettle();
    }
    MovementType Movement() const { return _movementType; }
    void SetMovement(MovementType type) {
        _movementType = type;
        Unsettle();
    }
    // Seconds: about how long an elastic bounce takes to settle back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) {
        _elasticity = seconds;
        Unsettle();
    }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) {
        _inertia = on;
        Unsettle();
    }
    // Fraction of the gliding speed kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) {
        _decelerationRate = rate;
        Unsettle();
    }
    // Canvas units the content moves per wheel notch. By default about three lines of body
    // text on the reference canvas, as a desktop wheel steps through a document; one unit a
    // notch would leave a page all but still under the wheel.
    static constexpr float DefaultScrollSensitivity { 180.0F };
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) {
        _scrollSensitivity = units;
        Unsettle();
    }

    Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar) {
        _horizontalScrollbar = scrollbar;
        Unsettle();
    }
    Scrollbar* VerticalScrollbar() const { return _verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar) {
        _verticalScrollbar = scrollbar;
        Unsettle();
    }
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return _horizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility v) {
        _horizontalScrollbarVisibility = v;
        Unsettle();
    }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return _verticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility v) {
        _verticalScrollbarVisibility = v;
        Unsettle();
    }
    // Canvas units between a scrollbar and the viewport it leaves room for.
    float HorizontalScrollbarSpacing() const { return _horizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float units) {
        _horizontalScrollbarSpacing = units;
        Unsettle();
    }
    float VerticalScrollbarSpacing() const { return _verticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float units) {
        _verticalScrollbarSpacing = units;
        Unsettle();
    }

    // Raised in the frame step after the content moved, with the normalised position.
    Event<Vec2>& OnValueChanged() { return _onValueChanged; }
    // Per axis 0 when the content's left or bottom edge is at the viewport's, 1 at the right
    // or top edge. Vertically, 1 is the top of the content.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Canvas units per second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    // Whether the scroll view itself follows a drag now.
    bool Dragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    static void Describe(ClassTable<ScrollView>& table);

protected:
    void OnFrame() override;
    void OnDisable() override;

    // The frame's motion: the drag's velocity while dragging; otherwise inertia and the
    // elastic return on the axes given (both false leaves the content alone).
    void StepMotion(float seconds, bool xAxis, bool yAxis);
    // Brings the scrollbars up to date, then raises the value-changed event when the content
    // moved since the last call.
    void FinishFrame();

    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // What must be added to a content movement `delta` (canvas units) to bring the moved
    // content back within its bounds; zero when it stays inside.
    Vec2 BoundsOffset(Vec2 delta) const;
    // Moves the content by canvas units.
    void MoveContent(Vec2 delta);

    // Whether this frame would write only what every value already is: nothing that the
    // frame reads changed since a frame that moved nothing and left the view without speed.
    bool AtRest() const;
    // After a frame step that began when the count of scene changes was `before`: whether
    // it moved nothing, its own state (`settled`) included. Only a frame whose motion really
    // ran (`seconds` above 0) tells that the content stays where it is.
    void NoteRest(std::uint64_t before, float seconds, bool settled);
    // A settings change can set a resting content moving (an axis turned on out of bounds).
    void Unsettle();

private:
    void UpdateScrollbars();
    // Shows or hides the scrollbar of an axis (0 horizontal, 1 vertical) by its visibility;
    // returns whether it shows.
    bool ShowScrollbar(int axis);
    // Whether the viewport is a child node the scroll view may lay out.
    bool ViewportLaidOut() const;
    void ExpandViewport(bool horizontalShown, bool verticalShown);
    void ListenTo(Scrollbar& scrollbar, int axis);

    Ref<Node> _content;
    Ref<Node> _viewport;
    bool _horizontal { true };
    bool _vertical { true };
    MovementType _movementType { MovementType::Elastic };
    float _elasticity { 0.1F };
    bool _inertia { true };
    float _decelerationRate { 0.135F };
    float _scrollSensitivity { DefaultScrollSensitivity };
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;
    ScrollbarVisibility _horizontalScrollbarVisibility { ScrollbarVisibility::Permanent };
    ScrollbarVisibility _verticalScrollbarVisibility { ScrollbarVisibility::Permanent };
    float _horizontalScrollbarSpacing { 0 };
    float _verticalScrollbarSpacing { 0 };
    Event<Vec2> _onValueChanged { "ScrollView.onValueChanged" };

    Vec2 _velocity {};
    bool _dragging { false };
    Vec2 _pointerStart {};
    Vec2 _contentStart {};
    // The content's lower-left corner at the last FinishFrame, in canvas units.
    Vec2 _previousContent {};
    bool _hasPrevious { false };
    // The scrollbars whose value changes this view already listens to.
    Ref<Scrollbar> _listenedHorizontal;
    Ref<Scrollbar> _listenedVertical;
    // The count of scene changes after the last frame that moved nothing; 0 when moving.
    std::uint64_t _restingAt { 0 };
};

} // namespace engine
