#pragma once

#include "platform/core/Math.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// Key codes as the app compares them (the values of the usual engine key table); a letter's
// code is its lower-case ASCII letter.
enum class KeyCode {
    Backspace = 8,
    Return = 13,
    Escape = 27,
    Space = 32,
    // The keys of Ctrl+= / Ctrl+- / Ctrl+0; the platform folds '+' and the keypad's into them.
    Minus = '-',
    Digit0 = '0',
    Equals = '=',
    A = 'a',
    Z = 'z',
    Delete = 127,
    Up = 273,
    Down = 274,
    Right = 275,
    Left = 276,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F11 = 292,
    Menu = 319,
};

// The code of a letter 'a' to 'z' (either case); Escape for anything else.
constexpr KeyCode LetterKey(char letter) {
    if (letter >= 'A' && letter <= 'Z')
        letter = static_cast<char>(letter - 'A' + 'a');
    return letter >= 'a' && letter <= 'z' ? static_cast<KeyCode>(letter) : KeyCode::Escape;
}

enum class KeyModifier { None, Control };

// One key going down; a key held down repeats as further presses marked as repeats.
struct KeyPress {
    KeyCode key { KeyCode::Escape };
    KeyModifier modifier { KeyModifier::None };
    bool repeat { false };

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// What the keyboard gave during a frame, in the order it came: key presses, text typed (as
// SDL_TEXTINPUT gives it: what a key or the input method committed) and the input method's
// composition in progress (SDL_TEXTEDITING: shown, not yet text).
struct KeyboardEvent {
    enum class Kind { Press, Text, Composition };

    Kind kind { Kind::Press };
    KeyPress press {};
    std::string text;
    // Composition only: where the input method's own cursor stands, in bytes of `text`.
    int cursor { 0 };
};

// The keyboard of the current frame; the platform fills it from its events before the
// frame's steps run, and the frame loop clears it after them.
class KeyInput {
public:
    // Whether the key went down this frame (a first press, not a repeat), with or without
    // modifiers.
    bool WentDown(KeyCode key) const { return _down.contains(key); }
    void Press(KeyCode key) { Press(KeyPress { key }); }
    void Press(KeyPress press) {
        if (!press.repeat)
            _down.insert(press.key);
        _events.push_back(KeyboardEvent { KeyboardEvent::Kind::Press, press, {}, 0 });
    }
    void Type(std::string text) {
        _events.push_back(KeyboardEvent { KeyboardEvent::Kind::Text, {}, std::move(text), 0 });
    }
    void Compose(std::string text, int cursor) {
        _events.push_back(KeyboardEvent { KeyboardEvent::Kind::Composition, {}, std::move(text), cursor });
    }
    const std::vector<KeyboardEvent>& Events() const { return _events; }
    void EndFrame() {
        _down.clear();
        _events.clear();
    }

private:
    std::set<KeyCode> _down;
    std::vector<KeyboardEvent> _events;
};

// The platform's text input: the soft keyboard or the input method, and the clipboard.
// The scene has one that does nothing until the platform installs its own.
class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    // Text input events start to come (Android shows its keyboard); `field` is the field's
    // rectangle on the canvas, where an input method places its candidates.
    virtual void Start(const Rect& field) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
    // The clipboard's text, empty when it holds none.
    virtual std::string ClipboardText() = 0;
};

// Keeps the state and a clipboard of its own: headless runs and tests.
class PlainTextInputHost : public TextInputHost {
public:
    void Start(const Rect&) override { _active = true; }
    void Stop() override { _active = false; }
    bool Active() const override { return _active; }
    std::string ClipboardText() override { return _clipboard; }
    void SetClipboardText(std::string text) { _clipboard = std::move(text); }

private:
    bool _active { false };
    std::string _clipboard;
};

} // namespace engine
