#pragma once

#include "platform/media/AudioPlayer.h"
#include "platform/media/StretchedStream.h"
#include "platform/sdl/SdlAudioDevice.h"

#include <memory>

namespace engine {

// Plays clips through SDL2_mixer's music hook: a clip is decoded to PCM in the device's
// format when it is set (recitations are short), and the hook pulls it through a
// time-stretcher (StretchedStream), so the speed changes while the pitch stays.
//
// The hook runs on the audio thread. It shares only atomics with the main thread and never
// allocates; the end of a clip that is not looping is noticed there and settled on the main
// thread by the next call (Update() every frame), so a query between the two already reads
// the settled state. A looping clip runs from its end into its start without a gap.
class SdlAudioPlayer final : public AudioPlayer {
public:
    // The device must stay open while the player exists. The mixer has a single music hook
    // per process, so only one SdlAudioPlayer may exist at a time; a second throws
    // std::logic_error.
    explicit SdlAudioPlayer(const SdlAudioDevice& device);
    ~SdlAudioPlayer() override;

    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    const std::shared_ptr<AudioClip>& Clip() const override { return _clip; }
    // Decodes the file; throws std::runtime_error naming it when SDL2_mixer cannot, and then
    // the player is left without a clip.
    void SetClip(std::shared_ptr<AudioClip> clip) override;

    void Play() override;
    void Pause() override;
    bool IsPlaying() const override;

    // What the hook has handed to the device, which plays it a buffer later.
    double Position() const override;
    void SetPosition(double seconds) override;

    bool Loop() const override { return _loop; }
    void SetLoop(bool loop) override;

    double Speed() const override { return _speed; }
    void SetSpeed(double speed) override;

    void Update(double frameSeconds) override;

private:
    void SettleEnd();
    void Attach();
    void Detach();

    std::unique_ptr<StretchedStream> _stream;
    std::shared_ptr<AudioClip> _clip;
    bool _playing { false };
    bool _loop { false };
    double _speed { 1 };
};

} // namespace engine
