#include "platform/headless/SilentAudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SilentAudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip.reset();
    _playing = false;
    _position = 0;
    // A clip that does not decode is refused here, as the SDL player refuses one it cannot
    // open, rather than failing on every frame that would advance it.
    if (clip)
        clip->Length();
    _clip = std::move(clip);
}

void SilentAudioPlayer::Play() {
    if (!_clip)
        return;
    _playing = true;
}

void SilentAudioPlayer::SetPosition(double seconds) {
    if (!_clip)
        return;
    _position = std::clamp(seconds, 0.0, _clip->Length());
}

void SilentAudioPlayer::Advance(double seconds) {
    if (!_playing || seconds <= 0)
        return;
    double length = _clip->Length();
    _position += seconds * _speed;
    if (_position < length)
        return;
    if (_loop && length > 0) {
        // A long step may cover several passes; a device would have wrapped on each.
        _position = std::fmod(_position, length);
        return;
    }
    _playing = false;
    _position = 0;
}

} // namespace engine
