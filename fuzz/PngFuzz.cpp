// libFuzzer target: a picture's size read from arbitrary bytes in a file.
//
// The reader may refuse the file with std::runtime_error only. A size it gives is positive
// in both directions and is the size a Picture made from the file takes.

#include "fuzz/FuzzFiles.h"
#include "platform/media/Picture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "png fault: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024)
        return -1;
    std::filesystem::path file = fuzz::Scratch("png") / "picture.png";
    fuzz::WriteBytes(file, data, size);
    try {
        engine::PixelSize pixels = engine::ReadPngSize(file);
        Check(pixels.width > 0 && pixels.height > 0, "a size that is not positive");
        engine::Picture picture(file);
        Check(picture.Width() == pixels.width && picture.Height() == pixels.height,
              "the picture and the reader differ");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
