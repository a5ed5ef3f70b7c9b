#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Input.h"

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A script that cannot run: the message starts with the script's name and line number.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a driver script. Positions are in screen units of the reference screen
// (1080 x 1920), measured from the top-left corner as on a phone.
struct ScriptCommand {
    enum class Kind {
        Frames,
        Draw,
        Wait,
        Tap,
        TapNode,
        Drag,
        Wheel,
        HorizontalWheel,
        Key,
        Text,
        Pause,
        Resume,
        RenderReset,
        Quit,
        Screenshot,
        Dump,
        Insets,
        Screen
    };

    Kind kind { Kind::Frames };
    int line { 0 };
    int count { 0 };      // frames; drag frames
    double seconds { 0 }; // wait
    Vec2 from {};         // tap, drag start, wheel
    Vec2 to {};           // drag end
    float delta { 0 };    // wheel, hwheel
    KeyPress key {};
    float edges[4] {};   // insets: left, top, right, bottom, in pixels
    float density { 0 }; // screen: pixels per dp (from is the size in pixels)
    std::string text;    // node path, file name ("-" for standard output), or the text typed
};

// Reads a script, one command a line; blank lines and lines starting with '#' are skipped.
// Every command is checked before anything runs, so a typo on the last line costs no run.
std::vector<ScriptCommand> ParseScript(std::istream& in, const std::string& name);

} // namespace engine
