// The activity's report of the screen (DuasActivity.nativeScreenChanged): the insets of the
// system bars and the display cutout, and the density. It runs on Android's UI thread;
// SystemScreen hands the values to the frame loop on SDL's thread.

#include "platform/sdl/SystemScreen.h"

#include <cstdint>

// jni.h's types without jni.h, which the desktop build of this library has no copy of: jint is
// a 32-bit integer and jfloat a float on every ABI, and the environment and class are unused.
extern "C" __attribute__((visibility("default"))) void
Java_org_duas_reader_DuasActivity_nativeScreenChanged(void* /*environment*/, void* /*activityClass*/,
                                                      std::int32_t left, std::int32_t top, std::int32_t right,
                                                      std::int32_t bottom, float pixelsPerDp) {
    engine::SystemScreen::Post({ { static_cast<float>(left), static_cast<float>(top),
                                   static_cast<float>(right), static_cast<float>(bottom) },
                                 pixelsPerDp });
}
