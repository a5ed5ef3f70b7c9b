// The main of every test program: tests run without a display and without a sound card,
// whichever way they are started (ctest, the binary by hand, a debugger), and a test fails
// when it logs an error it did not declare (ExpectLoggedError.h).

#include "tests/support/ExpectLoggedError.h"

#include "platform/scene/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Set only when absent, so a run that asks for a real driver still gets it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    const engine::ScopedLogSink checked(&ExpectLoggedError::Check);
    return RUN_ALL_TESTS();
}
