#pragma once

#include "platform/scene/Input.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A key as a script names it.
struct KeyName {
    const char* name;
    KeyCode key;
};

// Every key name a script's `key` command knows, in the order the error message lists them.
// `back`, `home` and `menu` are the phone's keys (back is Escape, home the Home key); a name
// added here is known to scripts at once. "ctrl+" before a name or a letter holds Control.
std::span<const KeyName> ScriptKeyNames();

// The press a name stands for ("enter", "ctrl+v"), or nothing for a name it does not know.
std::optional<KeyPress> ParseKeyName(std::string_view name);

// "back, home, menu, ..., ctrl+LETTER": for the message about an unknown key.
std::string KnownKeyNames();

} // namespace engine
