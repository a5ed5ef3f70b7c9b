#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/text/EditableText.h"
#include "platform/ui/PointerHandlers.h"

#include <string>
#include <string_view>

namespace engine {

class Node;
class TextLabel;
struct KeyboardEvent;

// A one-line text field over the platform's text input. Focused, it takes the keyboard:
// typed text (SDL_TEXTINPUT), the input method's composition (SDL_TEXTEDITING, shown
// underlined at the caret until committed), Backspace, Delete, Left, Right by whole grapheme
// clusters, Home, End, Ctrl+V to paste and Enter to submit. Focusing starts the platform's
// text input (Android shows its keyboard) and blurring, or the field leaving the screen,
// stops it; one field of a scene has the focus at a time. A tap focuses the field and puts
// the caret at the nearest character.
//
// The field draws through its parts: `textLabel` shows the text (the part around the caret
// when it is longer than the label is wide), `caret` and `underline` are children of the
// label's node anchored at its left edge, `placeholder` shows while the field is empty and
// `clearButton` while it is not; the clear control's click binds to Clear().
class TextField : public Component, public PointerClickHandler {
public:
    const std::string& Text() const { return _editor.Text(); }
    // Replaces the text and raises the value-changed event when it differs.
    void SetText(std::string_view text);
    bool Focused() const;
    void Focus();
    void Blur();
    // Empties the field (the clear control); the focus stays.
    void Clear();
    const text::EditableText& Editor() const { return _editor; }
    // The parts as the scene description's fields name them; any may be null.
    void SetParts(TextLabel* textLabel, Node* caret, Node* underline, Node* placeholder, Node* clearButton);

    Event<std::string>& OnValueChanged() { return _onValueChanged; }
    Event<>& OnSubmit() { return _onSubmit; }

    void OnPointerClick(PointerEventData& data) override;

    static void Describe(ClassTable<TextField>& table);

protected:
    void OnEnable() override { UpdateVisuals(); }
    void OnDisable() override { Blur(); }
    void OnFrame() override;

private:
    void Handle(const KeyboardEvent& event);
    void Changed(const std::string& before);
    void UpdateVisuals();
    // The shown text's bytes [first, last) that fit the label, the caret among them.
    void ScrollToCaret(const std::string& shown, float width);
    float Width(std::string_view text) const;

    text::EditableText _editor;
    Ref<TextLabel> _textLabel;
    Ref<Node> _caret;
    Ref<Node> _underline;
    Ref<Node> _placeholder;
    Ref<Node> _clearButton;
    int _maxLength { static_cast<int>(text::EditableText::DefaultMaxLength) };
    Event<std::string> _onValueChanged { "TextField.onValueChanged" };
    Event<> _onSubmit { "TextField.onSubmit" };
    // The shown text's window in the label, in bytes of EditableText::Shown().
    std::size_t _firstShown { 0 };
    std::size_t _lastShown { 0 };
    // Seconds since the caret last moved: it shows for the first half of every second.
    float _blink { 0 };
};

} // namespace engine
