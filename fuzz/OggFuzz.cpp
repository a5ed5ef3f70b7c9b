// libFuzzer target: an audio clip's length read from arbitrary bytes in a file.
//
// The reader may refuse the file with std::runtime_error only. A length it gives comes from
// a stream with channels, a sample rate and samples, and is a finite positive number of
// seconds, as the players rely on.

#include "fuzz/FuzzFiles.h"
#include "platform/media/AudioClip.h"
#include "platform/media/OggVorbisInfo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "ogg fault: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256 * 1024)
        return -1;
    std::filesystem::path file = fuzz::Scratch("ogg") / "clip.ogg";
    fuzz::WriteBytes(file, data, size);
    try {
        engine::OggVorbisInfo info = engine::OggVorbisInfo::Read(file);
        Check(info.channels > 0 && info.sampleRate > 0 && info.samples > 0,
              "a stream read with nothing in it");
        double length = engine::AudioClip(file).Length();
        Check(std::isfinite(length) && length > 0, "a length that is not a positive number");
        Check(length == info.Seconds(), "the clip and the reader differ");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
