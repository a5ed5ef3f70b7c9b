#pragma once

#include "platform/layout/CanvasScaler.h"

#include <optional>

namespace engine {

// What the system tells about the screen beyond its size: the insets its bars and cutout
// take, and its density. On Android the activity posts them from its UI thread, whenever the
// window's insets change, while the frame loop runs on SDL's thread; the screen takes the
// latest at its next layout. The posts outlive any one screen, because Android may report the
// insets before SDL_main has built one, or start SDL_main a second time in the same process.
struct SystemScreenFacts {
    Insets insets;
    // Window pixels per density-independent pixel (Android's DisplayMetrics.density).
    float pixelsPerDp { 0 };
};

class SystemScreen {
public:
    // Safe from any thread.
    static void Post(const SystemScreenFacts& facts);
    // The latest facts if they were posted after the post numbered `seen`, which then
    // becomes the latest post's number; nothing otherwise. A `seen` of 0 takes any post.
    static std::optional<SystemScreenFacts> Since(long& seen);
};

} // namespace engine
