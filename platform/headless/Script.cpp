#include "platform/headless/Script.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace engine {

namespace {

class LineReader {
public:
    LineReader(const std::string& line, std::string where) : _in(line), _where(std::move(where)) {}

    [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(_where + ": " + what); }

    std::string Word(const char* what) {
        std::string word;
        if (!(_in >> word))
            Fail(std::string("missing ") + what);
        return word;
    }
    double Number(const char* what) {
        std::string word = Word(what);
        std::size_t used = 0;
        double value = 0;
        try {
            value = std::stod(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != word.size() || !std::isfinite(value))
            Fail(std::string(what) + " must be a number, found '" + word + "'");
        return value;
    }
    // A position or step: a number a float holds, so the driver never sees one at infinity.
    float Single(const char* what) {
        double value = Number(what);
        if (std::abs(value) > std::numeric_limits<float>::max())
            Fail(std::string(what) + " must lie within +-3.4e38");
        return static_cast<float>(value);
    }
    int Count(const char* what) {
        double value = Number(what);
        if (value < 0 || value != std::floor(value) || value > 1'000'000)
            Fail(std::string(what) + " must be a whole number from 0 to 1000000");
        return static_cast<int>(value);
    }
    Vec2 Point(const char* what) {
        float x = Single(what);
        float y = Single(what);
        return { x, y };
    }
    bool AtEnd() {
        std::string rest;
        return !(_in >> rest);
    }
    bool HasMore() {
        _in >> std::ws;
        return !_in.eof();
    }
    void End() {
        if (!AtEnd())
            Fail("unexpected words at the end of the line");
    }

private:
    std::istringstream _in;
    std::string _where;
};

ScriptCommand ParseLine(LineReader& reader, const std::string& verb) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand c;
    if (verb == "frames") {
        c.kind = Kind::Frames;
        c.count = reader.Count("frame count");
    } else if (verb == "draw") {
        c.kind = Kind::Draw;
    } else if (verb == "wait") {
        c.kind = Kind::Wait;
        c.seconds = reader.Number("seconds");
        if (c.seconds < 0 || c.seconds > 3600)
            reader.Fail("seconds must lie between 0 and 3600");
    } else if (verb == "tap") {
        std::string first = reader.Word("a node path or X Y");
        if (first.starts_with('/')) {
            c.kind = Kind::TapNode;
            c.text = first;
        } else {
            LineReader point(first + " " + reader.Word("Y"), "");
            try {
                c.from = point.Point("X and Y");
            } catch (const ScriptError&) {
                reader.Fail("tap takes a node path starting with '/' or two numbers X Y");
            }
            c.kind = Kind::Tap;
        }
    } else if (verb == "drag") {
        c.kind = Kind::Drag;
        c.from = reader.Point("X1 Y1");
        c.to = reader.Point("X2 Y2");
        c.count = reader.HasMore() ? reader.Count("frame count") : 10;
        if (c.count < 1)
            reader.Fail("a drag takes at least one frame");
    } else if (verb == "wheel") {
        c.kind = Kind::Wheel;
        c.from = reader.Point("X Y");
        c.delta = reader.Single("delta");
    } else if (verb == "key") {
        c.kind = Kind::Key;
        std::string key = reader.Word("key (back, home or menu)");
        if (key == "back")
            c.key = ScriptCommand::Key::Back;
        else if (key == "home")
            c.key = ScriptCommand::Key::Home;
        else if (key == "menu")
            c.key = ScriptCommand::Key::Menu;
        else
            reader.Fail("unknown key '" + key + "' (back, home or menu)");
    } else if (verb == "pause") {
        c.kind = Kind::Pause;
    } else if (verb == "resume") {
        c.kind = Kind::Resume;
    } else if (verb == "quit") {
        c.kind = Kind::Quit;
    } else if (verb == "screenshot") {
        c.kind = Kind::Screenshot;
        c.text = reader.Word("file name");
    } else if (verb == "dump") {
        c.kind = Kind::Dump;
        c.text = reader.Word("file name or -");
    } else {
        reader.Fail("unknown command '" + verb +
                    "' (frames, draw, wait, tap, drag, wheel, key, pause, resume, quit, screenshot, dump)");
    }
    reader.End();
    return c;
}

} // namespace

std::vector<ScriptCommand> ParseScript(std::istream& in, const std::string& name) {
    std::vector<ScriptCommand> commands;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        LineReader reader(line, name + ":" + std::to_string(number));
        if (!reader.HasMore())
            continue;
        std::string verb = reader.Word("command");
        if (verb.starts_with('#'))
            continue;
        ScriptCommand command = ParseLine(reader, verb);
        command.line = number;
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace engine
