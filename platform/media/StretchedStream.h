#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace engine {

// A decoded clip played through a time-stretcher (SoundTouch), so that a slower or faster
// speed keeps the voice's pitch. The main thread steers it (play, pause, speed, loop, seek)
// and reads the play head; the audio thread pulls sound with Fill().
//
// Fill() never allocates and never waits: the two threads share only atomics, the PCM is
// handed over while no Fill() runs (the owner detaches the audio callback for that), and
// the stretcher's buffers are grown to their largest at construction by a run at every speed.
//
// The play head is in clip time: each output frame moves it by the speed, from the last seek.
// A looping clip runs on from its end into its start without a gap; a clip that is not looping
// stops at its end, and the main thread learns it from TakeEnded().
class StretchedStream {
public:
    // The speeds the warm-up prepares for; others work too, but may allocate once.
    static constexpr std::array<double, 5> Speeds { 0.5, 0.75, 1.0, 1.25, 1.5 };

    StretchedStream(int sampleRate, int channels);
    ~StretchedStream();

    StretchedStream(const StretchedStream&) = delete;
    StretchedStream& operator=(const StretchedStream&) = delete;

    // Main thread, with no Fill() running: the clip's interleaved 16-bit samples at the
    // stream's rate and channel count. Stops, rewinds, and keeps speed and loop.
    void SetPcm(std::vector<std::int16_t> pcm);
    double Length() const { return _length; }
    int Channels() const { return _channels; }

    // Main thread.
    void SetRunning(bool running) { _running.store(running); }
    void SetSpeed(double speed) { _speed.store(speed); }
    void SetLoop(bool loop) { _loop.store(loop); }
    void Seek(double seconds);
    // The play head in seconds of the clip; a seek not yet taken by Fill() reads as its target.
    double Position() const;
    // True once after a clip that was not looping reached its end and stopped; Fill() then
    // stands still until the next Seek().
    bool TakeEnded() { return _ended.exchange(false); }
    bool Ended() const { return _ended.load(); }

    // Audio thread: writes `frames` frames of interleaved samples, silence while not running.
    void Fill(std::int16_t* out, int frames);

private:
    // Frames fed to the stretcher at a time, and the most it is asked for at once.
    static constexpr int BlockFrames { 256 };

    void ApplySeek();
    void FeedBlock();
    void WarmUp();

    std::unique_ptr<soundtouch::SoundTouch> _stretcher;
    int _sampleRate;
    int _channels;
    std::vector<std::int16_t> _pcm;
    std::int64_t _frames { 0 };
    double _length { 0 };
    std::vector<float> _in;
    std::vector<float> _out;

    // Written by the main thread, read by Fill().
    std::atomic<bool> _running { false };
    std::atomic<double> _speed { 1 };
    std::atomic<bool> _loop { false };
    std::atomic<double> _seekTarget { 0 };
    std::atomic<std::uint32_t> _seekRequest { 0 };

    // Written by Fill(), read by the main thread.
    std::atomic<double> _position { 0 };
    std::atomic<std::uint32_t> _seekTaken { 0 };
    std::atomic<bool> _ended { false };

    // Fill()'s own.
    std::int64_t _readFrame { 0 };
    double _appliedSpeed { 1 };
    bool _inputDone { false };
    bool _stopped { false };
};

} // namespace engine
