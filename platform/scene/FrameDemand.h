#pragma once

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

// What the frames to come are asked for, so that a loop whose scene is still can wait on
// input instead of drawing the same picture again. What moves (an animation, inertia, a
// slide, a held pointer) asks for the next frame at the target rate, every frame while it
// moves; what is timed (a clip's progress, a notice that goes away, a caret's blink) asks
// for a frame within its time. Input makes its frame drawn. The loop takes the asks at the
// start of each frame; what is asked during a frame is for the frames after it.
class FrameDemand {
public:
    static constexpr double Never { std::numeric_limits<double>::infinity() };

    struct Asks {
        // Seconds from the last frame within which the next one is wanted; Never for none.
        double within { Never };
        // The picture must be drawn again although the scene did not change: the window
        // was shown again, the drawing context was made anew, input came.
        bool redraw { false };
    };

    void Next() { _asks.within = 0; }
    void Within(double seconds) { _asks.within = std::min(_asks.within, std::max(0.0, seconds)); }
    void Redraw() {
        _asks.redraw = true;
        _asks.within = 0;
    }
    const Asks& Pending() const { return _asks; }
    // Whether a redraw was asked since the frame began; the frame's drawing answers it.
    bool TakeRedraw() { return std::exchange(_asks.redraw, false); }
    Asks Take() { return std::exchange(_asks, Asks {}); }

private:
    Asks _asks;
};

} // namespace engine
