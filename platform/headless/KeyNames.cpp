/*
 * Turns the key names of a driver script into key presses by way of one table. ParseKeyName strips
 * an optional Control prefix and looks the rest up through CodeOf, while ScriptKeyNames and
 * KnownKeyNames list the same table, so the message about an unknown key follows what is accepted.
 */
#include "platform/headless/KeyNames.h"

namespace engine {

namespace {

constexpr KeyName Names[] = {
    { "back", KeyCode::Escape },       { "home", KeyCode::Home },
    { "menu", KeyCode::Menu },         { "escape", KeyCode::Escape },
    { "enter", KeyCode::Return },      { "backspace", KeyCode::Backspace },
    { "delete", KeyCode::Delete },     { "left", KeyCode::Left },
    { "right", KeyCode::Right },       { "up", KeyCode::Up },
    { "down", KeyCode::Down },         { "pageup", KeyCode::PageUp },
    { "pagedown", KeyCode::PageDown }, { "end", KeyCode::End },
    { "space", KeyCode::Space },       { "=", KeyCode::Equals },
    { "-", KeyCode::Minus },           { "0", KeyCode::Digit0 },
    { "f11", KeyCode::F11 },
};

constexpr std::string_view ControlPrefix { "ctrl+" };

std::optional<KeyCode> CodeOf(std::string_view name) {
    for (const KeyName& known : Names) {
        if (name == known.name)
            return known.key;
    }
    return std::nullopt;
}

} // namespace

std::span<const KeyName> ScriptKeyNames() { return Names; }

std::optional<KeyPress> ParseKeyName(std::string_view name) {
    if (!name.starts_with(ControlPrefix)) {
        auto code = CodeOf(name);
        if (!code)
            return std::nullopt;
        return KeyPress { *code };
    }
    // What is left may be a letter or a table name: "ctrl+0" is no letter and finds Digit0 in the
    // table, while a bare "ctrl+" leaves an empty name that matches nothing. Without the prefix a
    // letter is unknown.
    name.remove_prefix(ControlPrefix.size());
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return KeyPress { LetterKey(name[0]), KeyModifier::Control };
    auto code = CodeOf(name);
    if (!code)
        return std::nullopt;
    return KeyPress { *code, KeyModifier::Control };
}

std::string KnownKeyNames() {
    std::string out;
    for (const KeyName& known : Names)
        out += std::string(known.name) + ", ";
    return out + "ctrl+LETTER";
}

} // namespace engine
