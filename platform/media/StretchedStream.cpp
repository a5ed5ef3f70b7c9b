/*
 * Turns a clip's samples into output at a chosen speed by feeding SoundTouch small blocks and
 * pulling out what it has ready. The audio thread owns the read position and the stretcher while
 * it runs, and the main thread reaches it through atomics. Seeks travel as a target plus a request
 * counter, which the audio thread acknowledges by copying the counter. The input runs ahead of the
 * output, so the end of the input and the end of the play head are handled separately. SetPcm()
 * resets both sides and may run only while no Fill() does.
 */
#include "platform/media/StretchedStream.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// A double that needed a lock could make the audio thread wait for the main thread.
static_assert(std::atomic<double>::is_always_lock_free,
              "the audio thread shares doubles with the main thread");

namespace {

// The most frames one receive takes from the stretcher: as much as a few fed blocks make at
// the slowest speed.
constexpr int OutFrames { 2048 };

// The stretcher works on floats in the 16-bit range here, not in -1 to 1. Its output can overshoot
// that range, so it is clamped before the conversion.
std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -32768.0F, 32767.0F)));
}

} // namespace

StretchedStream::StretchedStream(int sampleRate, int channels)
    : _stretcher(std::make_unique<soundtouch::SoundTouch>()), _sampleRate(sampleRate), _channels(channels),
      _in(static_cast<std::size_t>(BlockFrames * channels)),
      _out(static_cast<std::size_t>(OutFrames * channels)) {
    if (sampleRate <= 0 || channels <= 0)
        throw std::invalid_argument("StretchedStream: a sample rate and a channel count above 0");
    _stretcher->setSampleRate(static_cast<unsigned>(sampleRate));
    _stretcher->setChannels(static_cast<unsigned>(channels));
    WarmUp();
}

StretchedStream::~StretchedStream() = default;

void StretchedStream::WarmUp() {
    // A second of a tone, played through at every speed with seeks and a loop: the
    // stretcher's buffers grow here, on the main thread, to what playback later needs.
    std::vector<std::int16_t> tone(static_cast<std::size_t>(_sampleRate * _channels));
    for (std::size_t i = 0; i < tone.size(); ++i) {
        std::size_t frame = i / static_cast<std::size_t>(_channels);
        tone[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(frame) * 0.05));
    }
    // The order matters: SetPcm() clears the running flag, and without the loop flag the tone
    // could stop at its end and leave later chunks silent.
    SetPcm(std::move(tone));
    SetRunning(true);
    SetLoop(true);
    std::vector<std::int16_t> scratch(static_cast<std::size_t>(OutFrames * _channels));
    for (int pass = 0; pass < 2; ++pass) {
        for (double speed : Speeds) {
            SetSpeed(speed);
            Seek(pass * 0.5);
            // Twelve chunks make 6 * 512 + 6 * 2048 = 15360 frames. At 44100 Hz and speed 1.5 they
            // cover about 0.52 s of the clip, so the pass that starts at 0.5 s also crosses the
            // loop point.
            for (int chunk = 0; chunk < 12; ++chunk)
                Fill(scratch.data(), chunk % 2 ? OutFrames : 512);
        }
    }
    SetPcm({});
    SetRunning(false);
    SetLoop(false);
    // The stretcher still has the last warm-up tempo, and _appliedSpeed says so; the first Fill()
    // that plays a clip sees the difference and sets the tempo.
    SetSpeed(1);
}

void StretchedStream::SetPcm(std::vector<std::int16_t> pcm) {
    _pcm = std::move(pcm);
    _frames = static_cast<std::int64_t>(_pcm.size()) / _channels;
    _length = static_cast<double>(_frames) / _sampleRate;
    _stretcher->clear();
    _readFrame = 0;
    _inputDone = false;
    _stopped = false;
    _running.store(false);
    _ended.store(false);
    _position.store(0);
    // Marks a seek still waiting for the old clip as taken, so it cannot move the new one.
    _seekTaken.store(_seekRequest.load());
}

void StretchedStream::Seek(double seconds) {
    // The target is stored before the counter is raised, so a Fill() that sees the new count also
    // sees this target or a later one.
    _seekTarget.store(std::clamp(seconds, 0.0, _length));
    _seekRequest.fetch_add(1, std::memory_order_release);
}

double StretchedStream::Position() const {
    if (_seekRequest.load(std::memory_order_acquire) != _seekTaken.load(std::memory_order_acquire))
        return _seekTarget.load();
    return _position.load();
}

void StretchedStream::ApplySeek() {
    // The counter is read before the target. If another seek arrives in between, the stored count
    // stays behind and the next Fill() applies the seek again.
    std::uint32_t request = _seekRequest.load(std::memory_order_acquire);
    double target = _seekTarget.load();
    _stretcher->clear();
    _readFrame = std::min(static_cast<std::int64_t>(target * _sampleRate), _frames);
    // A seek to the very end leaves nothing to feed but silence; the first frames received then
    // carry the play head past the length, which ends or wraps the clip.
    _inputDone = _readFrame >= _frames;
    _stopped = false;
    _ended.store(false);
    _position.store(target);
    // Published last: once the counts match, Position() reads the play head, which must already
    // hold the target.
    _seekTaken.store(request, std::memory_order_release);
}

void StretchedStream::FeedBlock() {
    // The last block may be short: a clip of 300 frames is fed as 256 and then 44.
    auto count = static_cast<int>(std::min<std::int64_t>(BlockFrames, _frames - _readFrame));
    if (_inputDone || count <= 0) {
        // Past the end: silence pushes the last of the clip out of the stretcher.
        std::fill(_in.begin(), _in.end(), 0.0F);
        _stretcher->putSamples(_in.data(), BlockFrames);
        return;
    }
    const std::int16_t* from = _pcm.data() + _readFrame * _channels;
    for (int i = 0; i < count * _channels; ++i)
        _in[static_cast<std::size_t>(i)] = from[i];
    _stretcher->putSamples(_in.data(), static_cast<unsigned>(count));
    _readFrame += count;
    if (_readFrame < _frames)
        return;
    // The loop flag decides at the end of the input, so that a loop runs on without a gap.
    if (_loop.load())
        _readFrame = 0;
    else
        _inputDone = true;
}

void StretchedStream::Fill(std::int16_t* out, int frames) {
    // A relaxed read is enough for the taken count, since during playback this thread is the one
    // that writes it. Seeks are applied even while paused.
    if (_seekRequest.load(std::memory_order_acquire) != _seekTaken.load(std::memory_order_relaxed))
        ApplySeek();
    int done = 0;
    if (_running.load() && !_stopped && _frames > 0) {
        double speed = _speed.load();
        if (speed != _appliedSpeed) {
            _stretcher->setTempo(speed);
            _appliedSpeed = speed;
        }
        double clip = _position.load();
        while (done < frames) {
            // The stretcher may need several blocks before it gives anything out, so feeding
            // repeats until frames are ready.
            if (_stretcher->numSamples() == 0) {
                FeedBlock();
                continue;
            }
            auto want = static_cast<unsigned>(std::min(frames - done, OutFrames));
            auto got = static_cast<int>(_stretcher->receiveSamples(_out.data(), want));
            std::int16_t* to = out + static_cast<std::ptrdiff_t>(done) * _channels;
            for (int i = 0; i < got * _channels; ++i)
                to[i] = ToSample(_out[static_cast<std::size_t>(i)]);
            done += got;
            // Output frames count at the playback speed: 512 frames at speed 0.5 and 44100 Hz move
            // the play head by 256 / 44100, about 0.0058 s.
            clip += got * speed / _sampleRate;
            if (clip < _length)
                continue;
            if (_loop.load()) {
                // Keeps the overshoot, so the play head does not drift from the sound at each
                // loop.
                clip = std::fmod(clip, _length);
                // True when looping was switched on after the input had run out; the input has to
                // be rewound here, or only silence would follow.
                if (_inputDone) {
                    _readFrame = 0;
                    _inputDone = false;
                }
                continue;
            }
            // The running flag belongs to the main thread, so this thread keeps its own stop mark.
            // It holds until a seek or a new clip clears it.
            _stopped = true;
            clip = 0;
            _ended.store(true);
            break;
        }
        _position.store(clip);
    }
    // Fills whatever was not produced with silence: the whole buffer when paused or without a
    // clip, the rest of it when the clip ended partway.
    std::fill(out + static_cast<std::ptrdiff_t>(done) * _channels,
              out + static_cast<std::ptrdiff_t>(frames) * _channels, std::int16_t { 0 });
}

} // namespace engine
