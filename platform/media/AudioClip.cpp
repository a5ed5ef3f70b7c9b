/*
 * Reads the length on the first call and keeps it; a read that throws stores nothing, so the next
 * call tries again.
 */
#include "platform/media/AudioClip.h"

#include "platform/media/OggVorbisInfo.h"

namespace engine {

double AudioClip::Length() const {
    if (!_length)
        _length = OggVorbisInfo::Read(_file).Seconds();
    return *_length;
}

} // namespace engine
