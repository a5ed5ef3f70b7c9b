/*
 * Turns a script's text into a list of checked commands. ParseScript goes line by line, gives each
 * line its own LineReader and passes the command word to ParseLine, which takes the arguments the
 * command needs and checks their ranges. The reader holds the position in the line, so the order
 * of the reads is the order of the words. Whatever does not fit throws a ScriptError that carries
 * the script's name and line, and no list is returned.
 */
#include "platform/headless/Script.h"
#include "platform/storage/InputExcerpt.h"

#include "platform/headless/KeyNames.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace engine {

namespace {

// Gives -1 for a character that is no hex digit, which Unescaped tests before it uses the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One line being consumed from left to right. The reading methods return a usable value or throw
// through Fail, so ParseLine needs no checks for missing or malformed words.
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
            // The conversion stops at the first character that does not fit, so the length used is
            // compared with the whole word: "12px" uses 2 of 4 characters and is refused. "inf"
            // and "nan" do convert, which is why the value must also be finite.
            value = std::stod(word, &used);
        } catch (const std::exception&) {
            // A word is never empty, so zero used characters fails the test below and both kinds
            // of error share one message.
            used = 0;
        }
        if (used != word.size() || !std::isfinite(value))
            Fail(std::string(what) + " must be a number, found '" + Excerpt(word) + "'");
        return value;
    }
    // A position or step: a number a float holds, so the driver never sees one at infinity.
    float Single(const char* what) {
        // Tested as a double, because converting a value beyond a float's range, such as 1e39, is
        // undefined.
        double value = Number(what);
        if (std::abs(value) > std::numeric_limits<float>::max())
            Fail(std::string(what) + " must lie within +-3.4e38");
        return static_cast<float>(value);
    }
    int Count(const char* what) {
        // Reading through Number lets "1e3" pass as 1000 while "2.5" is refused; the upper limit
        // also keeps the cast to int in range.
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
    // The rest of the line after the one space that follows the command, with the escapes
    // \\, \n, \t and \xHH (any byte, so a script can type broken UTF-8 or control characters).
    std::string Rest(const char* what) {
        // Only one space is dropped, so "text" followed by two spaces and "a" types a space and
        // then "a".
        if (_in.peek() == ' ')
            _in.get();
        std::string raw((std::istreambuf_iterator<char>(_in)), std::istreambuf_iterator<char>());
        if (raw.empty())
            Fail(std::string("missing ") + what);
        return Unescaped(raw);
    }
    // Takes a word off the line to find out, unlike HasMore, which skips blanks and leaves the
    // next word to be read.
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
    std::string Unescaped(const std::string& raw) const {
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                out += raw[i];
                continue;
            }
            // A backslash at the very end gets a zero here, which matches no escape and ends in
            // the failure below.
            char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
            if (next == '\\' || next == 'n' || next == 't') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
            } else if (next == 'x' && i + 3 < raw.size() && HexDigit(raw[i + 2]) >= 0 &&
                       HexDigit(raw[i + 3]) >= 0) {
                // The digits 4 and 1 give 4 * 16 + 1 = 65, the letter A. The index then moves 3
                // on, and the loop's own step passes the fourth character of the escape.
                out += static_cast<char>(HexDigit(raw[i + 2]) * 16 + HexDigit(raw[i + 3]));
                i += 3;
            } else {
                Fail("unknown escape in the text (\\\\, \\n, \\t or \\xHH)");
            }
        }
        return out;
    }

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
            // The first word is already off the line, so it is joined with the second and read
            // again as a point. This inner reader knows no script line, hence its error is caught
            // and raised anew by the outer one. A missing Y fails outside the try, with its own
            // message.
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
        // The frame count is optional: the line is asked for more words before Count, which would
        // fail on an empty rest.
        c.count = reader.HasMore() ? reader.Count("frame count") : 10;
        if (c.count < 1)
            reader.Fail("a drag takes at least one frame");
    } else if (verb == "wheel" || verb == "hwheel") {
        c.kind = verb == "wheel" ? Kind::Wheel : Kind::HorizontalWheel;
        c.from = reader.Point("X Y");
        c.delta = reader.Single("delta");
    } else if (verb == "key") {
        c.kind = Kind::Key;
        std::string key = reader.Word("key name");
        auto press = ParseKeyName(key);
        if (!press)
            reader.Fail("unknown key '" + Excerpt(key) + "' (" + KnownKeyNames() + ")");
        c.key = *press;
    } else if (verb == "text") {
        c.kind = Kind::Text;
        c.text = reader.Rest("the text to type");
        // Rest has taken the line to its end, so the check for surplus words is skipped.
        return c;
    } else if (verb == "pause") {
        c.kind = Kind::Pause;
    } else if (verb == "resume") {
        c.kind = Kind::Resume;
    } else if (verb == "render-reset") {
        c.kind = Kind::RenderReset;
    } else if (verb == "quit") {
        c.kind = Kind::Quit;
    } else if (verb == "screenshot") {
        c.kind = Kind::Screenshot;
        c.text = reader.Word("file name");
    } else if (verb == "dump") {
        c.kind = Kind::Dump;
        c.text = reader.Word("file name or -");
    } else if (verb == "insets") {
        c.kind = Kind::Insets;
        for (float& edge : c.edges) {
            edge = reader.Single("LEFT TOP RIGHT BOTTOM");
            if (edge < 0 || edge > 100'000)
                reader.Fail("an inset must lie between 0 and 100000 pixels");
        }
    } else if (verb == "screen") {
        c.kind = Kind::Screen;
        // The size travels in the field that holds a position for other commands.
        c.from = reader.Point("WIDTH HEIGHT");
        c.density = reader.Single("DENSITY");
        if (c.from.x < 1 || c.from.y < 1 || c.from.x > 16384 || c.from.y > 16384 ||
            c.from.x != std::floor(c.from.x) || c.from.y != std::floor(c.from.y))
            reader.Fail("a screen is 1 to 16384 whole pixels wide and high");
        if (c.density < 0.5F || c.density > 8)
            reader.Fail("a density lies between 0.5 and 8 pixels per dp");
    } else {
        reader.Fail(
            "unknown command '" + Excerpt(verb) +
            "' (frames, draw, wait, tap, drag, wheel, hwheel, key, text, pause, resume, render-reset, quit, "
            "screenshot, dump, insets, screen)");
    }
    // Refuses surplus words, so "draw 5" is an error and not a single draw.
    reader.End();
    return c;
}

} // namespace

std::vector<ScriptCommand> ParseScript(std::istream& in, const std::string& name) {
    std::vector<ScriptCommand> commands;
    std::string line;
    // Skipped lines count too, since continue still runs the increment; the numbers match those an
    // editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        LineReader reader(line, name + ":" + std::to_string(number));
        if (!reader.HasMore())
            continue;
        std::string verb = reader.Word("command");
        // The test is on the first word, so a comment may be indented and needs no space after the
        // '#'.
        if (verb.starts_with('#'))
            continue;
        ScriptCommand command = ParseLine(reader, verb);
        // Kept for the driver, whose errors while running name the same line.
        command.line = number;
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace engine
