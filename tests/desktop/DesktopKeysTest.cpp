#include "desktop/DesktopKeys.h"

#include <gtest/gtest.h>

#include <optional>

using desktop::KeyAction;
using engine::KeyCode;
using engine::KeyModifier;
using engine::KeyPress;

namespace {

std::string Name(std::optional<KeyAction> action) {
    return action ? std::to_string(static_cast<int>(*action)) : "none";
}

} // namespace

// Every key of the desktop, alone and with a text field holding the focus: the field keeps
// what edits or moves in its line, and Space, which it types.
TEST(DesktopKeys, EachKeyHasItsActionAndAFocusedFieldKeepsItsOwn) {
    struct Case {
        KeyPress press;
        std::optional<KeyAction> action;
        std::optional<KeyAction> whileTyping;
    };
    const Case cases[] = {
        { { KeyCode::Left }, KeyAction::PreviousPage, std::nullopt },
        { { KeyCode::Right }, KeyAction::NextPage, std::nullopt },
        { { KeyCode::PageUp }, KeyAction::PreviousPage, KeyAction::PreviousPage },
        { { KeyCode::PageDown }, KeyAction::NextPage, KeyAction::NextPage },
        { { KeyCode::Up }, KeyAction::ScrollUp, KeyAction::ScrollUp },
        { { KeyCode::Down }, KeyAction::ScrollDown, KeyAction::ScrollDown },
        { { KeyCode::Home }, KeyAction::Top, std::nullopt },
        { { KeyCode::End }, KeyAction::Bottom, std::nullopt },
        { { KeyCode::Space }, KeyAction::PlayOrPause, std::nullopt },
        { { KeyCode::Escape }, KeyAction::StepBack, KeyAction::StepBack },
        { { KeyCode::Backspace }, KeyAction::StepBack, std::nullopt },
        { { engine::LetterKey('f'), KeyModifier::Control }, KeyAction::OpenSearch, KeyAction::OpenSearch },
        { { KeyCode::Equals, KeyModifier::Control }, KeyAction::LargerText, KeyAction::LargerText },
        { { KeyCode::Minus, KeyModifier::Control }, KeyAction::SmallerText, KeyAction::SmallerText },
        { { KeyCode::Digit0, KeyModifier::Control }, KeyAction::DefaultText, KeyAction::DefaultText },
        { { KeyCode::F11 }, KeyAction::FullScreen, KeyAction::FullScreen },
        // Without Control they are the field's characters, or nothing.
        { { KeyCode::Equals }, std::nullopt, std::nullopt },
        { { KeyCode::Digit0 }, std::nullopt, std::nullopt },
        // The phone's menu key, plain letters, Enter and Delete are no desktop keys.
        { { KeyCode::Menu }, std::nullopt, std::nullopt },
        { { engine::LetterKey('f') }, std::nullopt, std::nullopt },
        { { KeyCode::Return }, std::nullopt, std::nullopt },
        { { KeyCode::Delete }, std::nullopt, std::nullopt },
        // Control changes the key: Ctrl+Left is no page turn, Ctrl+V the field's paste.
        { { KeyCode::Left, KeyModifier::Control }, std::nullopt, std::nullopt },
        { { engine::LetterKey('v'), KeyModifier::Control }, std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(c.press.key)) +
                     (c.press.modifier == KeyModifier::Control ? " with Ctrl" : ""));
        EXPECT_EQ(Name(desktop::ActionOf(c.press, false)), Name(c.action));
        EXPECT_EQ(Name(desktop::ActionOf(c.press, true)), Name(c.whileTyping));
    }
}

TEST(DesktopKeys, OnlyScrollingAndTurningRepeatWhileHeld) {
    for (KeyAction held :
         { KeyAction::PreviousPage, KeyAction::NextPage, KeyAction::ScrollUp, KeyAction::ScrollDown })
        EXPECT_TRUE(desktop::Repeats(held)) << static_cast<int>(held);
    // A held Escape must not run through every screen and out of the app.
    for (KeyAction once : { KeyAction::StepBack, KeyAction::PlayOrPause, KeyAction::OpenSearch,
                            KeyAction::FullScreen, KeyAction::Top, KeyAction::Bottom })
        EXPECT_FALSE(desktop::Repeats(once)) << static_cast<int>(once);
}
