#pragma once

#include "platform/media/AudioPlayer.h"
#include "platform/sdl/SdlAudioDevice.h"

#include <memory>

struct _Mix_Music;

namespace engine {

// Plays clips through SDL2_mixer's music stream, which decodes the file as it plays, so a
// long recitation costs no more memory than a short one.
//
// SDL2_mixer 2.6 fixes the number of passes when playback starts, so the loop flag is kept
// here: every clip plays one pass, and when the mixer reports the end the player either
// starts it again from 0 or stops. The report arrives on the audio thread, which must not call
// back into the mixer; it only raises a flag. The main thread acts on the flag in Update(),
// and every other call takes it into account first, so a query between the end and the next
// Update() already reads the settled state. A looping clip therefore restarts up to one frame
// plus one mixer chunk (about 23 ms) after its end, a short gap at the seam.
class SdlAudioPlayer final : public AudioPlayer {
public:
    // The device must stay open while the player exists. The mixer has a single music stream
    // per process, so only one SdlAudioPlayer may exist at a time; a second throws
    // std::logic_error.
    explicit SdlAudioPlayer(const SdlAudioDevice& device);
    ~SdlAudioPlayer() override;

    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    const std::shared_ptr<AudioClip>& Clip() const override { return _clip; }
    // Opens the file for streaming; throws std::runtime_error naming it when SDL2_mixer cannot,
    // and then the player is left without a clip.
    void SetClip(std::shared_ptr<AudioClip> clip) override;

    void Play() override;
    void Pause() override;
    bool IsPlaying() const override;

    // Read from the decoder, which runs ahead of what is heard by the device's buffer.
    double Position() const override;
    void SetPosition(double seconds) override;

    bool Loop() const override { return _loop; }
    void SetLoop(bool loop) override { _loop = loop; }

    void Update(double frameSeconds) override;

private:
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    void SettleFinishedMusic();
    void Start(double seconds);
    double SeekTarget(double seconds) const;
    void Halt();

    std::shared_ptr<AudioClip> _clip;
    std::unique_ptr<_Mix_Music, MusicDeleter> _music;
    // The play head while the mixer holds none of our music: before the first Play() and after
    // the end. Once started, the decoder's own position is the play head.
    double _position { 0 };
    bool _started { false };
    bool _playing { false };
    bool _loop { false };
};

} // namespace engine
