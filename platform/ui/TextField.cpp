/*
 * Feeds a frame's keyboard events into the editor and draws the result through the label, caret
 * and underline. The scene holds the focus, and Focus and Blur start and stop the platform's text
 * input along with it. Edits follow one path: copy the text, change the editor, then call Changed,
 * which redraws and raises the event if the text differs. A redraw first picks the window of text
 * that fits the label; the caret, underline and taps are measured from that window's start.
 */
#include "platform/ui/TextField.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Measuring is shaping: the window around the caret is looked for among this many bytes on
// each side at most, so a pasted page of text costs no more than a line.
constexpr std::size_t MeasuredReach { 400 };
constexpr float BlinkPeriod { 1.0F };

void SetActive(const Ref<Node>& node, bool active) {
    if (Node* n = node.Get())
        n->SetActive(active);
}

} // namespace

void TextField::SetText(std::string_view text) {
    std::string before = _editor.Text();
    _editor.SetText(text);
    Changed(before);
}

void TextField::SetParts(TextLabel* textLabel, Node* caret, Node* underline, Node* placeholder,
                         Node* clearButton) {
    _textLabel = textLabel;
    _caret = caret;
    _underline = underline;
    _placeholder = placeholder;
    _clearButton = clearButton;
    UpdateVisuals();
}

// A disabled field is never focused, even while the scene still points to it. Blur tests the
// scene's pointer instead, so it can still release the keyboard then.
bool TextField::Focused() const { return IsEnabled() && GetScene().KeyboardFocus() == this; }

void TextField::Focus() {
    if (Focused() || !IsEnabled())
        return;
    Scene& scene = GetScene();
    // The other field has to blur while it still holds the focus: once the scene points elsewhere
    // its Blur returns early and its composition would remain. Its Stop also has to come before
    // the Start below.
    if (auto* other = dynamic_cast<TextField*>(scene.KeyboardFocus()))
        other->Blur();
    scene.SetKeyboardFocus(this);
    scene.TextInput().Start(Owner().Rect().CanvasRect());
    _blink = 0;
    UpdateVisuals();
}

void TextField::Blur() {
    Scene& scene = GetScene();
    if (scene.KeyboardFocus() != this)
        return;
    scene.SetKeyboardFocus(nullptr);
    scene.TextInput().Stop();
    // A composition the input method did not commit is dropped, as the platform drops it.
    _editor.Compose({}, 0);
    UpdateVisuals();
}

void TextField::Clear() {
    std::string before = _editor.Text();
    _editor.Clear();
    _blink = 0;
    Changed(before);
}

void TextField::Changed(const std::string& before) {
    // The parts are redrawn before the event, so handlers find the field already showing the new
    // text.
    UpdateVisuals();
    if (_editor.Text() != before)
        _onValueChanged.Invoke(_editor.Text());
}

void TextField::OnFrame() {
    _blink = std::fmod(_blink + GetScene().FrameTime(), BlinkPeriod);
    if (!Focused()) {
        UpdateVisuals();
        return;
    }
    // The caret blinks on its own: the next frame comes when it turns on or off.
    float half = BlinkPeriod / 2;
    // At 0.3 the caret is on and goes off in 0.2 seconds; at 0.7 it is off and comes back in 0.3.
    GetScene().RequestFrameWithin(_blink < half ? half - _blink : BlinkPeriod - _blink);
    // A negative length becomes 0 first, since the cast alone would wrap it to a huge number.
    _editor.SetMaxLength(static_cast<std::size_t>(std::max(0, _maxLength)));
    // One copy serves all the frame's events, so several keys raise a single value-changed event,
    // and a character typed and deleted within the frame raises none.
    std::string before = _editor.Text();
    // Events may make handlers run that blur the field (Enter submitting); what follows
    // them in the frame is not this field's any more.
    for (const KeyboardEvent& event : GetScene().Keys().Events()) {
        if (!Focused())
            break;
        Handle(event);
    }
    // Runs even if a handler blurred the field in the loop, so edits made before that are still
    // reported.
    Changed(before);
}

void TextField::Handle(const KeyboardEvent& event) {
    switch (event.kind) {
    case KeyboardEvent::Kind::Text:
        _editor.Insert(event.text);
        _blink = 0;
        return;
    case KeyboardEvent::Kind::Composition:
        _editor.Compose(event.text, event.cursor);
        _blink = 0;
        return;
    case KeyboardEvent::Kind::Press:
        break;
    }
    // While the input method composes, the editing keys are its own.
    if (!_editor.Composition().empty())
        return;
    const KeyPress& press = event.press;
    // Every key pressed with Control ends here, so Ctrl+Left or Ctrl+Backspace changes nothing.
    if (press.modifier == KeyModifier::Control) {
        if (press.key == LetterKey('v'))
            _editor.Insert(GetScene().TextInput().ClipboardText());
        _blink = 0;
        return;
    }
    switch (press.key) {
    case KeyCode::Backspace:
        _editor.DeleteBackward();
        break;
    case KeyCode::Delete:
        _editor.DeleteForward();
        break;
    case KeyCode::Left:
        _editor.MoveLeft();
        break;
    case KeyCode::Right:
        _editor.MoveRight();
        break;
    case KeyCode::Home:
        _editor.MoveHome();
        break;
    case KeyCode::End:
        _editor.MoveEnd();
        break;
    case KeyCode::Return:
        // Holding Enter down submits once. The event is raised inside the loop, ahead of the
        // value-changed event for text typed in the same frame.
        if (!press.repeat)
            _onSubmit.Invoke();
        break;
    default:
        // Keys without a meaning here leave the blink running; the handled ones restart it so the
        // caret shows at once.
        return;
    }
    _blink = 0;
}

// Needs a label: callers check `_textLabel` before they measure.
float TextField::Width(std::string_view text) const {
    const TextLabel& label = *_textLabel;
    return static_cast<float>(label.TextWidth(text));
}

void TextField::ScrollToCaret(const std::string& shown, float width) {
    std::size_t caret = _editor.ShownCaret();
    std::size_t reach = caret > MeasuredReach ? caret - MeasuredReach : 0;
    // Keeps the previous window start while it lies at most MeasuredReach bytes before the caret,
    // so the text scrolls only when it must. With the caret at 1000, a start of 100 moves up to
    // about 600, and a start of 1100 moves back to 1000.
    std::size_t first = std::clamp(_firstShown, text::ClusterBoundaryAtOrBefore(shown, reach), caret);
    // The text may have changed since the start was stored, which could leave it inside a cluster.
    first = text::ClusterBoundaryAtOrBefore(shown, first);
    std::string_view view(shown);
    // Drops clusters on the left until the text up to the caret fits.
    while (first < caret && Width(view.substr(first, caret - first)) > width)
        first = text::NextClusterBoundary(shown, first);
    // The room left over is filled to the right of the caret, one whole cluster at a time.
    std::size_t last = caret;
    std::size_t limit = std::min(shown.size(), caret + MeasuredReach);
    while (last < limit) {
        std::size_t next = text::NextClusterBoundary(shown, last);
        if (Width(view.substr(first, next - first)) > width)
            break;
        last = next;
    }
    _firstShown = first;
    _lastShown = last;
}

void TextField::UpdateVisuals() {
    bool focused = Focused();
    bool empty = _editor.Text().empty() && _editor.Composition().empty();
    SetActive(_placeholder, empty);
    // The placeholder also gives way to a composition, but the clear button waits for text in the
    // editor.
    SetActive(_clearButton, !_editor.Text().empty());
    TextLabel* label = _textLabel.Get();
    if (!label)
        return;
    std::string shown = _editor.Shown();
    float width = std::max(0.0F, label->Owner().Rect().Size().x);
    // Sets `_firstShown` and `_lastShown`, which everything below slices and measures by.
    ScrollToCaret(shown, width);
    std::string_view view(shown);
    label->SetText(view.substr(_firstShown, _lastShown - _firstShown));

    if (Node* caret = _caret.Get()) {
        caret->SetActive(focused && _blink < BlinkPeriod / 2);
        float x = Width(view.substr(_firstShown, _editor.ShownCaret() - _firstShown));
        caret->Rect().SetAnchoredPosition({ x, caret->Rect().AnchoredPosition().y });
    }
    if (Node* underline = _underline.Get()) {
        bool composing = !_editor.Composition().empty();
        underline->SetActive(focused && composing);
        if (composing) {
            // Only the visible part is underlined: with a window of 10 to 30, a composition from
            // 25 to 40 is marked from 25 to 30, and one wholly outside gets no width.
            std::size_t from = std::clamp(_editor.ShownCompositionBegin(), _firstShown, _lastShown);
            std::size_t to = std::clamp(_editor.ShownCompositionEnd(), _firstShown, _lastShown);
            float x = Width(view.substr(_firstShown, from - _firstShown));
            float w = Width(view.substr(from, to - from));
            underline->Rect().SetAnchoredPosition({ x, underline->Rect().AnchoredPosition().y });
            underline->Rect().SetSizeDelta({ w, underline->Rect().SizeDelta().y });
        }
    }
}

void TextField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left)
        return;
    data.used = true;
    Focus();
    TextLabel* label = _textLabel.Get();
    if (!label || !_editor.Composition().empty())
        return;
    // The nearest cluster boundary to the tap, within the part of the text shown.
    float x = data.position.x - label->Owner().Rect().CanvasRect().x;
    std::string shown = _editor.Shown();
    std::string_view view(shown);
    std::size_t best = _firstShown;
    // The window's start is the first candidate. With boundaries at 0, 10 and 20 and a tap at 14,
    // the distances are 14, 4 and 6, so the caret goes to 10; a tie keeps the earlier boundary.
    float bestDistance = std::abs(x);
    for (std::size_t at = _firstShown; at < _lastShown;) {
        at = text::NextClusterBoundary(shown, at);
        float distance = std::abs(Width(view.substr(_firstShown, at - _firstShown)) - x);
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    _editor.SetCaret(best);
    _blink = 0;
    UpdateVisuals();
}

void TextField::Describe(ClassTable<TextField>& table) {
    table.Field("textLabel", &TextField::_textLabel)
        .Field("caret", &TextField::_caret)
        .Field("underline", &TextField::_underline)
        .Field("placeholder", &TextField::_placeholder)
        .Field("clearButton", &TextField::_clearButton)
        .Field("maxLength", &TextField::_maxLength)
        .Field("onValueChanged", &TextField::_onValueChanged)
        .Field("onSubmit", &TextField::_onSubmit)
        .Operation("Clear", &TextField::Clear)
        .Operation("Focus", &TextField::Focus);
}

} // namespace engine
