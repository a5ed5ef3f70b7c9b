#include "platform/ui/ScrollView.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Smaller offsets are rounding noise of the rectangle arithmetic, not a content out of bounds.
constexpr float BoundsTolerance { 1e-3F };
// Speeds below this many canvas units per second count as standing still.
constexpr float RestSpeed { 1.0F };
// While dragging, the velocity follows the content's movement with this rate (per second),
// so the speed at release is that of the last tenth of a second or so.
constexpr float DragVelocityRate { 10.0F };

// Returns the signed shift that puts one axis back in bounds, 0 when it is already there. With a
// view from 0 to 300, a content of size 100 and pivot 0.5 belongs at 100, since 200 * 0.5 units of
// the spare room lie before it.
float AxisOffset(float contentMin, float contentSize, float pivot, float viewMin, float viewSize) {
    float offset = 0;
    if (contentSize <= viewSize) {
        // Placed as if it filled the viewport, grown away from its pivot.
        offset = viewMin - (contentMin - (viewSize - contentSize) * pivot);
    } else if (contentMin > viewMin) {
        // A gap shows at the low edge: content starting at 20 in a view starting at 0 gives -20.
        offset = viewMin - contentMin;
    } else if (contentMin + contentSize < viewMin + viewSize) {
        // A gap shows at the high edge: content from -250 to 50 in a view from 0 to 100 gives 50.
        offset = viewMin + viewSize - (contentMin + contentSize);
    }
    return std::abs(offset) < BoundsTolerance ? 0 : offset;
}

// Content of size 300 at -50 in a view from 0 to 100 has 200 units of travel, 50 of them used, so
// the result is 0.25. The result is not clamped: content pulled past a bound gives a value below 0
// or above 1.
float AxisNormalized(float contentMin, float contentSize, float viewMin, float viewSize) {
    float range = contentSize - viewSize;
    // Without travel there is nothing to divide by, so a content that fits reports one of the two
    // ends.
    if (range <= 0)
        return contentMin < viewMin ? 1.0F : 0.0F;
    return (viewMin - contentMin) / range;
}

// How far an elastic content shows itself past a bound when pulled `beyond` units past it:
// half the pull at first, never more than half the viewport.
float Stretched(float beyond, float viewSize) {
    float limit = viewSize / 2;
    if (limit <= 0)
        return 0;
    // The sign of the pull is kept. In a view of 400 a pull of 100 shows as 100 * 200 / (100 +
    // 400) = 40, and a pull of 400 as 100; the limit of 200 is approached but not reached.
    return beyond * limit / (std::abs(beyond) + 2 * limit);
}

// One step of a critically damped spring pulling `displacement` to 0, exact for any step
// length; `velocity` is updated in place. Returns the new displacement.
float SpringStep(float displacement, float& velocity, float omega, float seconds) {
    // Displacement 40 at no speed, with omega 20 and a step of 0.05 s, gives decay 0.368 and drive
    // 800, hence a new displacement of about 29.4 and a velocity of about -294.
    float decay = std::exp(-omega * seconds);
    float drive = velocity + omega * displacement;
    float next = (displacement + drive * seconds) * decay;
    velocity = (velocity - omega * drive * seconds) * decay;
    return next;
}

// Returns a reference so that loops over both axes can write through it; 0 selects x, anything
// else y.
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

Node& ScrollView::Viewport() const {
    Node* viewport = _viewport.Get();
    return viewport ? *viewport : Owner();
}

Rect ScrollView::ViewBounds() const { return Viewport().Rect().CanvasRect(); }

Rect ScrollView::ContentBounds() const {
    Node* content = _content.Get();
    return content ? content->Rect().CanvasRect() : Rect {};
}

// The offset is worked out for the content as it would lie after `delta`, without moving it. An
// axis that is turned off reports 0, so it is not pulled back even when out of bounds.
Vec2 ScrollView::BoundsOffset(Vec2 delta) const {
    Node* content = _content.Get();
    if (!content)
        return {};
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    Vec2 pivot = content->Rect().Pivot();
    Vec2 offset {};
    if (_horizontal)
        offset.x = AxisOffset(c.x + delta.x, c.width, pivot.x, v.x, v.width);
    if (_vertical)
        offset.y = AxisOffset(c.y + delta.y, c.height, pivot.y, v.y, v.height);
    return offset;
}

void ScrollView::MoveContent(Vec2 delta) {
    Node* content = _content.Get();
    if (!content || (delta.x == 0 && delta.y == 0))
        return;
    Node* parent = content->Parent();
    // The anchored position is in the parent's units, so a movement of 30 canvas units under a
    // parent scale of 2 becomes 15. An axis scaled to 0 stays put instead of dividing by zero.
    Vec2 scale = parent ? parent->Rect().CanvasScale() : Vec2 { 1, 1 };
    Vec2 local { scale.x != 0 ? delta.x / scale.x : 0, scale.y != 0 ? delta.y / scale.y : 0 };
    content->Rect().SetAnchoredPosition(content->Rect().AnchoredPosition() + local);
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!_content)
        return {};
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    return { AxisNormalized(c.x, c.width, v.x, v.width), AxisNormalized(c.y, c.height, v.y, v.height) };
}

// The inverse of AxisNormalized: with 200 units of travel, 0.25 puts the content's low edge 50
// units before the viewport's. An axis on which the content fits is left alone, and values outside
// 0 to 1 are not clamped. The change event is left to FinishFrame.
void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!_content)
        return;
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    Vec2 delta {};
    if (c.width > v.width)
        delta.x = v.x - position.x * (c.width - v.width) - c.x;
    if (c.height > v.height)
        delta.y = v.y - position.y * (c.height - v.height) - c.y;
    MoveContent(delta);
}

// A left press halts a glide straight away, even if no drag follows.
void ScrollView::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left)
        _velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsEnabled() || !_content)
        return;
    _dragging = true;
    // Both anchors are taken at the start of the drag, not at the press point, so the distance
    // covered before the drag began does not make the content jump.
    _pointerStart = data.position;
    Rect c = ContentBounds();
    _contentStart = { c.x, c.y };
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != PointerButton::Left || !_content)
        return;
    Rect c = ContentBounds();
    // The target is measured from the drag's start rather than from the last event, so the pull
    // keeps its full length even while the content shows only a stretched part of it.
    Vec2 delta = _contentStart + (data.position - _pointerStart) - Vec2 { c.x, c.y };
    if (!_horizontal)
        delta.x = 0;
    if (!_vertical)
        delta.y = 0;
    // Elastic example: the view spans 0 to 400, a larger content started at 0, the pointer moved
    // 100 and the content now shows at 40. Then delta is 60, offset is -100 and its stretched part
    // -40, so delta becomes 60 - 100 + 40 = 0 and the content rests at 40.
    Vec2 offset = BoundsOffset(delta);
    if (_movementType == MovementType::Clamped) {
        delta = delta + offset;
    } else if (_movementType == MovementType::Elastic) {
        Rect v = ViewBounds();
        // Back to the bound, then out again by the damped overstretch.
        delta.x += offset.x - Stretched(offset.x, v.width);
        delta.y += offset.y - Stretched(offset.y, v.height);
    }
    MoveContent(delta);
}

// The velocity is kept on purpose: the next StepMotion glides on with it.
void ScrollView::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left)
        _dragging = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
    if (!IsEnabled() || !_content)
        return;
    Vec2 wheel = data.scrollDelta;
    // A view that scrolls on one axis only takes the stronger of the wheel's two axes.
    if (_vertical && !_horizontal && std::abs(wheel.x) > std::abs(wheel.y))
        wheel = { 0, wheel.x };
    // On a horizontal view with sensitivity 180, a plain wheel turn of (0, 1) becomes (1, 0) and
    // moves the content 180 units to the left.
    if (_horizontal && !_vertical && std::abs(wheel.y) > std::abs(wheel.x))
        wheel = { wheel.y, 0 };
    // Turning toward the reader shows what lies further down or further right.
    Vec2 delta { _horizontal ? -wheel.x * _scrollSensitivity : 0,
                 _vertical ? wheel.y * _scrollSensitivity : 0 };
    // Only the clamped type is corrected here. An elastic content may be wheeled past its bound,
    // and StepMotion then springs it back.
    if (_movementType == MovementType::Clamped)
        delta = delta + BoundsOffset(delta);
    MoveContent(delta);
    data.used = true;
}

void ScrollView::OnFrame() {
    // Pages lie in the scene by the dozen, most of them at rest under other screens.
    if (AtRest())
        return;
    // Read before any work, so that changes made by this very frame, event handlers included, also
    // count against rest.
    std::uint64_t before = SceneChanges::Count();
    float seconds = GetScene().FrameTime();
    StepMotion(seconds, true, true);
    FinishFrame();
    NoteRest(before, seconds, true);
}

void ScrollView::NoteRest(std::uint64_t before, float seconds, bool settled) {
    bool still =
        settled && seconds > 0 && !_dragging && _velocity == Vec2 {} && SceneChanges::Count() == before;
    _restingAt = still ? before : 0;
    // What moves this frame may move the next: the loop keeps the frames coming.
    if (!still)
        GetScene().RequestFrame();
}

void ScrollView::Unsettle() {
    _restingAt = 0;
    // A change of its own: a loop whose scene is still runs the frame that moves it.
    SceneChanges::Note();
}

// SetVelocity and OnBeginDrag do not reset the resting count, so the velocity and drag tests are
// what wake the view for them. The scrollbar comparison keeps it awake until UpdateScrollbars has
// attached a newly assigned one.
bool ScrollView::AtRest() const {
    return _restingAt != 0 && _restingAt == SceneChanges::Count() && !_dragging && _velocity == Vec2 {} &&
           _horizontalScrollbar.Get() == _listenedHorizontal.Get() &&
           _verticalScrollbar.Get() == _listenedVertical.Get();
}

// A disabled component receives no pointer events, so OnEndDrag could be missed; without this
// reset the view would still think it is dragged once enabled again.
void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::StepMotion(float seconds, bool xAxis, bool yAxis) {
    if (!_content || seconds <= 0)
        return;
    Rect c = ContentBounds();
    Vec2 current { c.x, c.y };
    // OnDrag has already moved the content, so only the speed is measured here. A pointer held
    // still lets it fade, and a release after a pause then hardly glides.
    if (_dragging) {
        if (!_inertia) {
            _velocity = {};
        } else if (_hasPrevious) {
            // Ten units in 0.02 s is 500 units per second; the blend factor is 0.2, so a velocity
            // of 0 rises to 100. The cap at 1 stops a frame longer than 0.1 s from overshooting
            // the measured speed.
            Vec2 moved = (current - _previousContent) * (1 / seconds);
            _velocity = _velocity + (moved - _velocity) * std::min(1.0F, seconds * DragVelocityRate);
        }
        return;
    }
    Vec2 offset = BoundsOffset({});
    Vec2 delta {};
    const bool axes[2] = { xAxis, yAxis };
    for (int a = 0; a < 2; ++a) {
        if (!axes[a])
            continue;
        float& velocity = Axis(_velocity, a);
        float off = Axis(offset, a);
        // The elastic return comes before the inertia test, so it works with inertia off as well.
        // An elasticity of 0 or less puts the content on the bound in a single step.
        if (_movementType == MovementType::Elastic && off != 0) {
            // The displacement from the bound is -off; the spring brings it to 0.
            float next = _elasticity > 0 ? SpringStep(-off, velocity, 2 / _elasticity, seconds) : 0;
            // The spring only approaches 0, so its tail is cut off here; otherwise the view would
            // take long to come to rest.
            if (std::abs(next) < 0.5F && std::abs(velocity) < 10 * RestSpeed) {
                next = 0;
                velocity = 0;
            }
            // Turns the new displacement into a movement: 40 past the bound (off is -40) easing to
            // 25 gives -15.
            Axis(delta, a) = next + off;
        } else if (_inertia) {
            // The power makes the glide independent of frame length: at a rate of 0.135, a speed
            // of 1000 is 135 after one second, however that second is divided.
            velocity *= std::pow(_decelerationRate, seconds);
            // Multiplying alone would leave a tiny speed for a long time, and AtRest needs exactly
            // 0.
            if (std::abs(velocity) < RestSpeed)
                velocity = 0;
            Axis(delta, a) = velocity * seconds;
        } else {
            velocity = 0;
        }
    }
    if (_movementType == MovementType::Clamped) {
        // Also catches a content left outside its bounds by a resize, with no speed at all.
        // Reaching a bound ends the glide on that axis only.
        Vec2 fix = BoundsOffset(delta);
        for (int a = 0; a < 2; ++a) {
            if (Axis(fix, a) != 0 && axes[a]) {
                Axis(delta, a) += Axis(fix, a);
                Axis(_velocity, a) = 0;
            }
        }
    }
    MoveContent(delta);
}

void ScrollView::FinishFrame() {
    if (!_content)
        return;
    // Must run before the position is read, as it may resize the viewport and with it the
    // normalised position reported below.
    UpdateScrollbars();
    Rect c = ContentBounds();
    Vec2 current { c.x, c.y };
    bool moved = _hasPrevious && !(current == _previousContent);
    // Stored before the event is raised, so a handler that moves the content again is noticed by
    // the next call. The first call only records a position and raises nothing.
    _previousContent = current;
    _hasPrevious = true;
    if (moved)
        _onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::UpdateScrollbars() {
    Scrollbar* bars[2] = { _horizontalScrollbar.Get(), _verticalScrollbar.Get() };
    Ref<Scrollbar>* listened[2] = { &_listenedHorizontal, &_listenedVertical };
    for (int a = 0; a < 2; ++a) {
        // Attaches once per newly assigned scrollbar; repeating it each frame would pile up
        // listeners.
        if (bars[a] && listened[a]->Get() != bars[a]) {
            ListenTo(*bars[a], a);
            *listened[a] = bars[a];
        }
    }
    // Visibility decides the viewport's size, and that size decides the handle sizes and
    // positions, so the bounds are read only after both steps.
    bool horizontalShown = ShowScrollbar(0);
    bool verticalShown = ShowScrollbar(1);
    ExpandViewport(horizontalShown, verticalShown);
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    Vec2 position = NormalizedPosition();
    if (Scrollbar* bar = bars[0]) {
        // A view of 300 over a content of 1200 gives a handle of 0.25. The value is set without
        // notifying, since the listener from ListenTo would otherwise move the content in answer
        // to its own position.
        bar->SetSize(c.width > 0 ? v.width / c.width : 1);
        bar->SetValueWithoutNotify(position.x);
    }
    if (Scrollbar* bar = bars[1]) {
        bar->SetSize(c.height > 0 ? v.height / c.height : 1);
        bar->SetValueWithoutNotify(position.y);
    }
}

// ExpandViewport stretches the viewport through anchors, which refer to the parent's rectangle, so
// the parent has to be this view's own node.
bool ScrollView::ViewportLaidOut() const {
    Node* viewport = _viewport.Get();
    return viewport && viewport->Parent() == &Owner();
}

bool ScrollView::ShowScrollbar(int axis) {
    Scrollbar* bar = axis == 0 ? _horizontalScrollbar.Get() : _verticalScrollbar.Get();
    if (!bar)
        return false;
    ScrollbarVisibility visibility =
        axis == 0 ? _horizontalScrollbarVisibility : _verticalScrollbarVisibility;
    Node& node = bar->Owner();
    if (visibility == ScrollbarVisibility::Permanent)
        return node.ActiveSelf();
    // Judged against the room the viewport has without the scrollbar, so that showing it
    // cannot make the content fit and hide it again.
    bool expands = visibility == ScrollbarVisibility::AutoHideAndExpandViewport && ViewportLaidOut();
    Rect room = expands ? Owner().Rect().CanvasRect() : ViewBounds();
    Rect c = ContentBounds();
    // The tolerance keeps rounding noise from showing a scrollbar for a content that exactly fills
    // the room.
    bool needed =
        axis == 0 ? c.width > room.width + BoundsTolerance : c.height > room.height + BoundsTolerance;
    if (node.ActiveSelf() != needed)
        node.SetActive(needed);
    return needed;
}

void ScrollView::ExpandViewport(bool horizontalShown, bool verticalShown) {
    bool horizontalExpands = _horizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    bool verticalExpands = _verticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    if (!(horizontalExpands || verticalExpands) || !ViewportLaidOut())
        return;
    Vec2 scale = Owner().Rect().CanvasScale();
    // The insets below are divided by the scale.
    if (scale.x == 0 || scale.y == 0)
        return;
    // Local units of the scroll view's rectangle, which the viewport is stretched over.
    float right = 0;
    float bottom = 0;
    if (Scrollbar* bar = _verticalScrollbar.Get(); bar && verticalExpands && verticalShown)
        right = (bar->Owner().Rect().CanvasRect().width + _verticalScrollbarSpacing) / scale.x;
    if (Scrollbar* bar = _horizontalScrollbar.Get(); bar && horizontalExpands && horizontalShown)
        bottom = (bar->Owner().Rect().CanvasRect().height + _horizontalScrollbarSpacing) / scale.y;
    RectTransform& rect = _viewport->Rect();
    Vec2 pivot = rect.Pivot();
    // With insets of 20 and 10 and a centred pivot, the size shrinks by (20, 10) and the position
    // becomes (-10, 5), which keeps the left and top edges in place. With no scrollbar showing
    // both insets are 0 and the viewport fills the whole rectangle again.
    rect.SetAnchorMin({ 0, 0 });
    rect.SetAnchorMax({ 1, 1 });
    rect.SetSizeDelta({ -right, -bottom });
    rect.SetAnchoredPosition({ -right * pivot.x, bottom * (1 - pivot.y) });
}

void ScrollView::ListenTo(Scrollbar& scrollbar, int axis) {
    // Handlers are never detached: the listener checks that both ends are still alive and
    // still paired before it moves anything.
    Ref<ScrollView> self(this);
    // Captured as a Ref, like the view, because the listener may outlive either of them or their
    // pairing.
    Ref<Scrollbar> bar(&scrollbar);
    scrollbar.OnValueChanged().AddListener([self, bar, axis](float value) {
        ScrollView* view = self.Get();
        if (!view)
            return;
        Scrollbar* current = axis == 0 ? view->HorizontalScrollbar() : view->VerticalScrollbar();
        if (!current || current != bar.Get())
            return;
        // Only this scrollbar's axis is replaced: a vertical value of 0.3 turns (0.5, 0.8) into
        // (0.5, 0.3).
        Vec2 position = view->NormalizedPosition();
        Axis(position, axis) = value;
        view->SetNormalizedPosition(position);
    });
}

void ScrollView::Describe(ClassTable<ScrollView>& table) {
    // Settings, references and the event are listed; running state such as the velocity, the drag
    // anchors and the resting count is left out.
    table.Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("vertical", &ScrollView::_vertical)
        .Field("movementType", &ScrollView::_movementType)
        .Field("elasticity", &ScrollView::_elasticity)
        .Field("inertia", &ScrollView::_inertia)
        .Field("decelerationRate", &ScrollView::_decelerationRate)
        .Field("scrollSensitivity", &ScrollView::_scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollView::_horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::_verticalScrollbar)
        .Field("horizontalScrollbarVisibility", &ScrollView::_horizontalScrollbarVisibility)
        .Field("verticalScrollbarVisibility", &ScrollView::_verticalScrollbarVisibility)
        .Field("horizontalScrollbarSpacing", &ScrollView::_horizontalScrollbarSpacing)
        .Field("verticalScrollbarSpacing", &ScrollView::_verticalScrollbarSpacing)
        .Field("onValueChanged", &ScrollView::_onValueChanged)
        .Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition)
        .Operation("StopMovement", &ScrollView::StopMovement);
}

} // namespace engine
