// The main of every test program: tests run without a display and without a sound card,
// whichever way they are started (ctest, the binary by hand, a debugger).

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Set only when absent, so a run that asks for a real driver still gets it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
