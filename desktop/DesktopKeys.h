#pragma once

#include "platform/scene/Input.h"

#include <optional>

// The keys of a desktop, on every platform but Android (whose back, home and menu keys are
// MainController's).
namespace desktop {

enum class KeyAction {
    PreviousPage,
    NextPage,
    ScrollUp,
    ScrollDown,
    Top,
    Bottom,
    PlayOrPause,
    StepBack,
    OpenSearch,
    LargerText,
    SmallerText,
    DefaultText,
    FullScreen,
};

// What a key press does, or nothing. A text field with the keyboard's focus keeps the keys
// that edit or move in its line (Backspace, Left, Right, Home, End) and Space, which it types;
// the rest act as ever, so Escape still steps back from the search.
std::optional<KeyAction> ActionOf(const engine::KeyPress& press, bool textFieldFocused);

// A held arrow or page key keeps scrolling or turning; every other action takes a fresh press.
bool Repeats(KeyAction action);

} // namespace desktop
