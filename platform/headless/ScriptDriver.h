#pragma once

#include "platform/headless/Script.h"
#include "platform/scene/JsonFwd.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

namespace engine {

class Scene;

// Runs a script against the app as a finger and a keyboard would: taps and drags go
// through the platform's pointer input, keys through its key input, and every frame is a
// real frame of the loop. The app supplies the hooks; positions reach them in canvas units
// (y up), converted from the script's screen units (y down).
class ScriptDriver {
public:
    struct Hooks {
        // A frame of the loop; headless runs skip its drawing.
        std::function<void()> runFrame;
        // A frame of the loop with drawing, for a test that wants the drawing path run.
        std::function<void()> runDrawnFrame;
        std::function<void(Vec2 canvas)> pointerDown;
        std::function<void(Vec2 canvas)> pointerMove;
        std::function<void(Vec2 canvas)> pointerUp;
        // `delta` in notches: y toward the reader (down the page), x to the right.
        std::function<void(Vec2 canvas, Vec2 delta)> wheel;
        std::function<void(bool paused)> pause;
        // The drawing context is lost, as when Android brings the app back: the event goes
        // to the next frame's input as the platform's own would.
        std::function<void()> renderReset;
        std::function<void(const std::filesystem::path& file)> screenshot;
        std::function<Json()> dump;
        // The edges the system would cover, in screen pixels (Android's bars and cutout).
        std::function<void(Insets pixels)> insets;
        // The screen's size in pixels and its density in pixels per dp, as a phone's.
        std::function<void(Vec2 pixels, float pixelsPerDp)> screen;
        // A point of the screen, in pixels from its top-left corner, on the canvas. Without
        // it the screen is the canvas itself.
        std::function<Vec2(Vec2 screen)> screenToCanvas;
    };

    ScriptDriver(Scene& scene, Hooks hooks, std::ostream& standardOutput)
        : _scene(scene), _hooks(std::move(hooks)), _out(standardOutput) {}

    // Runs the commands in order; returns false when a "quit" ended the script. A command
    // that cannot run (a tap on a node that is not there) throws ScriptError naming its line.
    bool Run(const std::vector<ScriptCommand>& commands, const std::string& scriptName);

private:
    void Execute(const ScriptCommand& command);
    void Frames(int count);
    Vec2 ToCanvas(Vec2 screen) const;
    Vec2 NodeCentre(const std::string& path) const;

    Scene& _scene;
    Hooks _hooks;
    std::ostream& _out;
    std::string _where;
};

} // namespace engine
