#include "platform/ui/SnappingCarousel.h"

#include "platform/core/Math.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Within this many canvas units of its place a page counts as arrived.
constexpr float ArrivedDistance { 0.5F };
// Smaller remainders are rounding noise; moving by them would report motion every frame.
constexpr float Noise { 1e-3F };

void SetCanvasSize(Node& node, Vec2 canvasSize) {
    Vec2 scale = node.Rect().CanvasScale();
    if (scale.x != 0 && scale.y != 0)
        node.Rect().SetSize({ canvasSize.x / scale.x, canvasSize.y / scale.y });
}

} // namespace

SnappingCarousel::SnappingCarousel() { SetVertical(false); }

void SnappingCarousel::StartAutoArranging(Node& elementsParent) {
    _elements = &elementsParent;
    Unsettle();
    if (!Content())
        SetContent(&elementsParent);
    Arrange();
    // The first frame already shows the selected page; only later changes are animated.
    if (ElementCount() > 0)
        MoveContent({ DistanceTo(SelectedIndex()), 0 });
    _reported = SelectedIndex();
}

void SnappingCarousel::ScrollToIndex(int index) {
    _counter = index;
    Unsettle();
}

void SnappingCarousel::JumpToIndex(int index) {
    _counter = index;
    SetVelocity({ 0, 0 });
    if (ElementCount() == 0 || PageWidth() <= 0)
        return;
    float distance = DistanceTo(SelectedIndex());
    if (std::abs(distance) > Noise)
        MoveContent({ distance, 0 });
}

int SnappingCarousel::SelectedIndex() const {
    int count = ElementCount();
    if (count == 0)
        return _counter;
    return static_cast<int>(Repeat(static_cast<float>(_counter), static_cast<float>(count)));
}

int SnappingCarousel::ElementCount() const {
    Node* elements = _elements.Get();
    return elements ? elements->ChildCount() : 0;
}

float SnappingCarousel::PageWidth() const { return ViewBounds().width; }

float SnappingCarousel::ShownPage() const {
    Node* elements = _elements.Get();
    float width = PageWidth();
    if (!elements || width <= 0)
        return 0;
    return (ViewBounds().x - elements->Rect().CanvasRect().x) / width;
}

float SnappingCarousel::DistanceTo(int page) const {
    Node* elements = _elements.Get();
    if (!elements)
        return 0;
    return ViewBounds().x - static_cast<float>(page) * PageWidth() - elements->Rect().CanvasRect().x;
}

void SnappingCarousel::Arrange() {
    Node* elements = _elements.Get();
    if (!elements)
        return;
    Rect view = ViewBounds();
    Vec2 scale = elements->Rect().CanvasScale();
    if (scale.x == 0 || scale.y == 0)
        return;
    // Which page shows, measured in the layout of the last frame: a page added or removed,
    // or a viewport that changed its width, must not shift what the reader sees.
    float shown = _arrangedWidth > 0 ? (view.x - elements->Rect().CanvasRect().x) / _arrangedWidth : 0;
    float width = view.width / scale.x;
    int count = elements->ChildCount();
    for (int i = 0; i < count; ++i) {
        // Stretched over the row's height, one viewport wide, side by side from the left edge.
        RectTransform& rect = elements->Child(i).Rect();
        rect.SetAnchorMin({ 0, 0 });
        rect.SetAnchorMax({ 0, 1 });
        rect.SetSizeDelta({ width, 0 });
        rect.SetAnchoredPosition({ (static_cast<float>(i) + rect.Pivot().x) * width, 0 });
    }
    Vec2 row { static_cast<float>(count) * view.width, view.height };
    SetCanvasSize(*elements, row);
    if (Node* content = Content(); content && content != elements)
        SetCanvasSize(*content, row);
    if (_arrangedWidth > 0) {
        float drift = view.x - shown * view.width - elements->Rect().CanvasRect().x;
        if (std::abs(drift) > Noise)
            MoveContent({ drift, 0 });
    }
    _arrangedWidth = view.width;
}

bool SnappingCarousel::Snap(float seconds) {
    if (ElementCount() == 0 || PageWidth() <= 0)
        return false;
    float distance = DistanceTo(SelectedIndex());
    if (std::abs(distance) <= ArrivedDistance) {
        if (std::abs(distance) > Noise)
            MoveContent({ distance, 0 });
        return true;
    }
    MoveContent({ distance * (1 - std::exp(-_snapSpeed * seconds)), 0 });
    return false;
}

void SnappingCarousel::ReportSelection() {
    int selected = SelectedIndex();
    if (selected == _reported)
        return;
    _reported = selected;
    _onSelectionChange.Invoke(selected);
}

void SnappingCarousel::OnEndDrag(PointerEventData& data) {
    bool wasDragging = Dragging();
    ScrollView::OnEndDrag(data);
    int count = ElementCount();
    if (!wasDragging || Dragging() || count == 0)
        return;
    float shown = ShownPage();
    int target = static_cast<int>(std::lround(shown));
    float speed = Velocity().x;
    // A fast release turns to the next page boundary in the direction of the motion; content
    // moving left brings the following page in.
    if (std::abs(speed) >= _swipeVelocity)
        target = speed < 0 ? static_cast<int>(std::floor(shown)) + 1 : static_cast<int>(std::ceil(shown)) - 1;
    _counter = std::clamp(target, 0, count - 1);
    Unsettle();
    SetVelocity({ 0, Velocity().y });
}

void SnappingCarousel::OnFrame() {
    if (!_elements) {
        ScrollView::OnFrame();
        return;
    }
    if (AtRest())
        return;
    std::uint64_t before = SceneChanges::Count();
    float arrangedWidth = _arrangedWidth;
    int reported = _reported;
    float seconds = GetScene().FrameTime();
    Arrange();
    // The pages' own motion is the snap; the scroll view moves the content only vertically.
    StepMotion(seconds, false, true);
    if (!Dragging() && Snap(seconds))
        ReportSelection();
    FinishFrame();
    NoteRest(before, seconds, _arrangedWidth == arrangedWidth && _reported == reported);
}

void SnappingCarousel::Describe(ClassTable<SnappingCarousel>& table) {
    table.Inherit<ScrollView>()
        .Field("snapSpeed", &SnappingCarousel::_snapSpeed)
        .Field("swipeVelocity", &SnappingCarousel::_swipeVelocity)
        .Field("onSelectionChange", &SnappingCarousel::_onSelectionChange)
        .Operation("ScrollToIndex", &SnappingCarousel::ScrollToIndex);
}

} // namespace engine
