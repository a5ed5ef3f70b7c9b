#pragma once

#include "platform/media/AudioClip.h"

#include <memory>

namespace engine {

// Plays one clip at a time, like a game engine's audio source: a play head in seconds, a
// loop flag, play and pause.
//
// - SetClip() stops playback and puts the play head at 0; Play() starts from the play head,
//   so Play() after Pause() continues where it stood, and Play() while playing changes nothing.
// - The play head can be set while playing, while paused and before the first Play(); it is
//   clamped to [0, clip length]. Without a clip it stays at 0 and Play() does nothing.
// - At the end of the clip a looping player wraps to 0 and keeps playing; otherwise it stops
//   (IsPlaying() false) and the play head goes back to 0, ready to play the clip again.
// - The loop flag is read when the end is reached, so changing it while playing takes effect
//   for the current pass.
//
// All calls belong to the main thread.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual const std::shared_ptr<AudioClip>& Clip() const = 0;
    virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;

    // Seconds from the start of the clip.
    virtual double Position() const = 0;
    virtual void SetPosition(double seconds) = 0;

    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;

    // Playback rate, 1 for the clip as recorded; the pitch stays. The play head stays in clip
    // time: at 0.5 it moves half a second per second.
    virtual double Speed() const = 0;
    virtual void SetSpeed(double speed) = 0;

    // The frame loop calls this once per frame with the frame's duration in seconds. The silent
    // player moves its play head by it times the speed; the SDL player follows the sound
    // device's clock, ignores the duration and uses the call to settle a clip that has ended.
    virtual void Update(double frameSeconds) = 0;
};

} // namespace engine
