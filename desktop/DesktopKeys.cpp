/*
 * Maps a key press to a desktop action through one constant table. ActionOf returns the action of
 * the row whose key and modifier both match, unless a focused text field claims that key; Repeats
 * then tells which actions a held key may go on firing. Neither keeps state, so the caller
 * supplies the focus and combines the two answers.
 */
#include "desktop/DesktopKeys.h"

namespace desktop {

namespace {

using engine::KeyCode;
using engine::KeyModifier;

struct KeyBinding {
    KeyCode key;
    KeyModifier modifier;
    KeyAction action;
    // Whether a focused text field takes the key instead.
    bool fieldKeeps;
};

// A pair of key and modifier stands here once; a second row for the same pair would never be
// reached, as the search ends at the first match.
constexpr KeyBinding Bindings[] = {
    { KeyCode::Left, KeyModifier::None, KeyAction::PreviousPage, true },
    { KeyCode::Right, KeyModifier::None, KeyAction::NextPage, true },
    { KeyCode::PageUp, KeyModifier::None, KeyAction::PreviousPage, false },
    { KeyCode::PageDown, KeyModifier::None, KeyAction::NextPage, false },
    { KeyCode::Up, KeyModifier::None, KeyAction::ScrollUp, false },
    { KeyCode::Down, KeyModifier::None, KeyAction::ScrollDown, false },
    { KeyCode::Home, KeyModifier::None, KeyAction::Top, true },
    { KeyCode::End, KeyModifier::None, KeyAction::Bottom, true },
    { KeyCode::Space, KeyModifier::None, KeyAction::PlayOrPause, true },
    { KeyCode::Escape, KeyModifier::None, KeyAction::StepBack, false },
    { KeyCode::Backspace, KeyModifier::None, KeyAction::StepBack, true },
    { engine::LetterKey('f'), KeyModifier::Control, KeyAction::OpenSearch, false },
    { KeyCode::Equals, KeyModifier::Control, KeyAction::LargerText, false },
    { KeyCode::Minus, KeyModifier::Control, KeyAction::SmallerText, false },
    { KeyCode::Digit0, KeyModifier::Control, KeyAction::DefaultText, false },
    { KeyCode::F11, KeyModifier::None, KeyAction::FullScreen, false },
};

} // namespace

std::optional<KeyAction> ActionOf(const engine::KeyPress& press, bool textFieldFocused) {
    for (const KeyBinding& binding : Bindings) {
        // The modifier must be equal, so Ctrl+Left finds no row and gives nothing.
        if (binding.key != press.key || binding.modifier != press.modifier)
            continue;
        // Ends the search at once: with a field focused Backspace gives nothing, while Escape,
        // whose flag is false, still gives StepBack.
        if (textFieldFocused && binding.fieldKeeps)
            return std::nullopt;
        return binding.action;
    }
    return std::nullopt;
}

bool Repeats(KeyAction action) {
    switch (action) {
    case KeyAction::PreviousPage:
    case KeyAction::NextPage:
    case KeyAction::ScrollUp:
    case KeyAction::ScrollDown:
        return true;
    default:
        return false;
    }
}

} // namespace desktop
