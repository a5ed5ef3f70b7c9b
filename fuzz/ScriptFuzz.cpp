// libFuzzer target: the headless driver's script parser on arbitrary text.
//
// A script may be refused with ScriptError only. A script taken must hold commands whose
// lines are lines of the text, in order, and whose arguments lie in the ranges the driver
// relies on: counts from 0 to 1000000 (a drag at least 1), waits from 0 to 3600 seconds,
// finite positions and wheel steps, a node path for a node tap, a file name where one goes.

#include "platform/headless/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using engine::ScriptCommand;
using Kind = ScriptCommand::Kind;

void Check(bool ok, const ScriptCommand& command, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "script fault: line %d: %s\n", command.line, what.c_str());
        std::abort();
    }
}

bool Finite(engine::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024)
        return -1;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    std::vector<ScriptCommand> commands;
    try {
        commands = engine::ParseScript(in, "fuzz.txt");
    } catch (const engine::ScriptError&) {
        return 0;
    }
    // getline's lines: one per newline, and one more for text after the last.
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                (text.empty() || text.back() == '\n' ? 0 : 1);
    int previous = 0;
    for (const ScriptCommand& c : commands) {
        Check(c.line > previous && c.line <= lines, c, "line number out of order or past the text");
        previous = c.line;
        Check(c.count >= 0 && c.count <= 1'000'000, c, "count out of range");
        Check(c.seconds >= 0 && c.seconds <= 3600, c, "wait out of range");
        Check(Finite(c.from) && Finite(c.to) && std::isfinite(c.delta), c,
              "a position or step is not finite");
        switch (c.kind) {
        case Kind::Drag:
            Check(c.count >= 1, c, "a drag of no frames");
            break;
        case Kind::TapNode:
            Check(c.text.starts_with('/'), c, "a node tap without a path");
            break;
        case Kind::Screenshot:
        case Kind::Dump:
            Check(!c.text.empty(), c, "no file name");
            break;
        case Kind::Insets:
            for (float edge : c.edges)
                Check(edge >= 0 && edge <= 100'000, c, "an inset out of range");
            break;
        case Kind::Screen:
            Check(c.from.x >= 1 && c.from.y >= 1 && c.from.x <= 16384 && c.from.y <= 16384, c,
                  "a screen size out of range");
            Check(c.density >= 0.5F && c.density <= 8, c, "a density out of range");
            break;
        default:
            break;
        }
    }
    return 0;
}
