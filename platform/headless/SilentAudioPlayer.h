#pragma once

#include "platform/media/AudioPlayer.h"

namespace engine {

// An audio player without sound for headless runs: its play head moves only when the test
// clock advances it, so a scripted run reads the same positions every time.
class SilentAudioPlayer final : public AudioPlayer {
public:
    const std::shared_ptr<AudioClip>& Clip() const override { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) override;

    void Play() override;
    void Pause() override { _playing = false; }
    bool IsPlaying() const override { return _playing; }

    double Position() const override { return _position; }
    void SetPosition(double seconds) override;

    bool Loop() const override { return _loop; }
    void SetLoop(bool loop) override { _loop = loop; }

    double Speed() const override { return _speed; }
    void SetSpeed(double speed) override { _speed = speed; }

    void Update(double frameSeconds) override { Advance(frameSeconds); }

    // Moves the play head by this many seconds of the test clock, times the speed, while
    // playing, with the end of the clip handled as a real device would.
    void Advance(double seconds);

private:
    std::shared_ptr<AudioClip> _clip;
    double _position { 0 };
    bool _playing { false };
    bool _loop { false };
    double _speed { 1 };
};

} // namespace engine
