/*
 * Plays parsed commands in order on a scene, through hooks supplied by whoever runs it. Run notes
 * the command's place for error messages, then Execute turns it into pointer, key or screen input
 * and usually runs frames so that the scene can react. Positions from the script pass through
 * ToCanvas, while NodeCentre works in canvas coordinates from the start. After each command Run
 * looks for a quit request, and Frames does so before each frame, so a quit cuts the script short.
 */
#include "platform/headless/ScriptDriver.h"
#include "platform/scene/Json.h"
#include "platform/storage/InputExcerpt.h"

#include "platform/scene/Scene.h"

#include <cmath>
#include <fstream>

namespace engine {

namespace {
// Passes over a hook that is not set. Commands that would be pointless without theirs, such as a
// screenshot, test it themselves and throw instead.
template <class Hook, class... Args> void Call(const Hook& hook, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}
} // namespace

// True means the script ran out with no quit requested; false means the commands after the quit
// were not run.
bool ScriptDriver::Run(const std::vector<ScriptCommand>& commands, const std::string& scriptName) {
    for (const ScriptCommand& command : commands) {
        _where = scriptName + ":" + std::to_string(command.line);
        if (command.kind == ScriptCommand::Kind::Quit) {
            _scene.Quit();
            return false;
        }
        Execute(command);
        if (_scene.QuitRequested())
            return false;
    }
    return true;
}

void ScriptDriver::Frames(int count) {
    for (int i = 0; i < count && !_scene.QuitRequested(); ++i)
        Call(_hooks.runFrame);
}

Vec2 ScriptDriver::ToCanvas(Vec2 screen) const {
    if (_hooks.screenToCanvas)
        return _hooks.screenToCanvas(screen);
    // Without a hook the units are taken as equal and only y is flipped: on a 1920-high screen 100
    // from the top becomes 1820.
    float height = _scene.Root().Rect().Size().y;
    return { screen.x, height - screen.y };
}

Vec2 ScriptDriver::NodeCentre(const std::string& path) const {
    // Drops the leading '/', which ParseLine requires of a tap's path, as the search starts at the
    // root.
    Node* node = _scene.Root().Find(path.substr(1));
    if (!node)
        throw ScriptError(_where + ": no node at " + Excerpt(path));
    if (!node->ActiveInScene())
        throw ScriptError(_where + ": " + Excerpt(path) +
                          " is not active in the scene, a finger cannot reach it");
    Rect r = node->Rect().CanvasRect();
    Vec2 centre { r.x + r.width / 2, r.y + r.height / 2 };
    // A tap there would land on nothing and the script would go on as if it had worked.
    Rect screen = _scene.Root().Rect().CanvasRect();
    // A centre exactly on an edge still counts as on the screen. The message turns y back to count
    // from the top, as scripts do.
    if (centre.x < screen.x || centre.x > screen.Right() || centre.y < screen.y || centre.y > screen.Top())
        throw ScriptError(_where + ": " + Excerpt(path) + " is off the screen (its centre at " +
                          std::to_string(static_cast<int>(centre.x)) + ", " +
                          std::to_string(static_cast<int>(screen.Top() - centre.y)) +
                          "), a finger cannot reach it");
    return centre;
}

void ScriptDriver::Execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    case Kind::Frames:
        Frames(c.count);
        break;
    case Kind::Draw:
        if (!_hooks.runDrawnFrame)
            throw ScriptError(_where + ": this run cannot draw");
        _hooks.runDrawnFrame();
        break;
    case Kind::Wait:
        // Rounds up, so 0.51 s at 60 frames a second is 30.6 and runs 31. The small subtraction
        // keeps a product that rounding lifted a hair above 30 from costing an extra frame. A
        // target rate below 1 counts as 1.
        Frames(static_cast<int>(std::ceil(c.seconds * std::max(1, _scene.TargetFrameRate()) - 1e-9)));
        break;
    case Kind::Tap:
    case Kind::TapNode: {
        // Worked out once: the release goes to the same point even if the node moves in the frame
        // between.
        Vec2 at = c.kind == Kind::Tap ? ToCanvas(c.from) : NodeCentre(c.text);
        Call(_hooks.pointerDown, at);
        Frames(1);
        Call(_hooks.pointerUp, at);
        Frames(1);
        break;
    }
    case Kind::Drag: {
        Vec2 from = ToCanvas(c.from);
        Vec2 to = ToCanvas(c.to);
        Call(_hooks.pointerDown, from);
        Frames(1);
        // Starts at 1 so that the last step has t = 1 and reaches the end before the release. With
        // 10 steps the drag runs 12 frames, counting those after press and release.
        for (int step = 1; step <= c.count; ++step) {
            float t = static_cast<float>(step) / static_cast<float>(c.count);
            Call(_hooks.pointerMove, from + (to - from) * t);
            Frames(1);
        }
        Call(_hooks.pointerUp, to);
        Frames(1);
        break;
    }
    case Kind::Wheel:
    case Kind::HorizontalWheel:
        Call(_hooks.wheel, ToCanvas(c.from),
             c.kind == Kind::Wheel ? Vec2 { 0, c.delta } : Vec2 { c.delta, 0 });
        Frames(1);
        break;
    case Kind::Key:
        _scene.Keys().Press(c.key);
        Frames(1);
        break;
    case Kind::Text:
        _scene.Keys().Type(c.text);
        Frames(1);
        break;
    case Kind::Pause:
    case Kind::Resume:
        Call(_hooks.pause, c.kind == Kind::Pause);
        break;
    case Kind::RenderReset:
        if (!_hooks.renderReset)
            throw ScriptError(_where + ": this run has no drawing context to reset");
        _hooks.renderReset();
        break;
    case Kind::Screenshot:
        if (!_hooks.screenshot)
            throw ScriptError(_where + ": this run cannot take screenshots");
        _hooks.screenshot(c.text);
        break;
    case Kind::Dump: {
        Json dump = _hooks.dump ? _hooks.dump() : Json::object();
        if (c.text == "-") {
            _out << dump.dump(1) << '\n';
            break;
        }
        std::ofstream file(c.text);
        // A file that did not open leaves the stream failed, so this one test covers opening as
        // well.
        if (!(file << dump.dump(1) << '\n'))
            throw ScriptError(_where + ": cannot write " + Excerpt(c.text));
        break;
    }
    case Kind::Insets:
        if (!_hooks.insets)
            throw ScriptError(_where + ": this run has no screen to set insets on");
        _hooks.insets({ c.edges[0], c.edges[1], c.edges[2], c.edges[3] });
        Frames(1);
        break;
    case Kind::Screen:
        if (!_hooks.screen)
            throw ScriptError(_where + ": this run has no screen to resize");
        _hooks.screen(c.from, c.density);
        Frames(1);
        break;
    // Run deals with quit before it calls Execute.
    case Kind::Quit:
        break;
    }
}

} // namespace engine
