/*
 * Plays a clip by handing its decoded samples to one StretchedStream, which the mixer's hook
 * drains on the audio thread while the main thread steers it. The constructor checks the device
 * format before it builds the stream and hooks it up. SetClip takes the hook off while the samples
 * are swapped. Play, Pause, SetPosition and Update first settle an end the stream has reached, so
 * they act on a rewound, stopped stream.
 */
#include "platform/sdl/SdlAudioPlayer.h"

#include "platform/sdl/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Set only after the format check and the stream's construction succeeded, so a constructor that
// throws leaves room for another try.
const SdlAudioPlayer* instance { nullptr };

void SDLCALL FillMusic(void* stream, Uint8* bytes, int length) {
    // The device format is 16-bit (SdlAudioDevice opens it so, and the constructor checks).
    auto* samples = reinterpret_cast<std::int16_t*>(bytes);
    auto* source = static_cast<StretchedStream*>(stream);
    // The mixer counts bytes, the stream frames: with two channels, 4096 bytes are 2048 samples,
    // or 1024 frames.
    source->Fill(samples, length / static_cast<int>(sizeof(std::int16_t)) / source->Channels());
}

struct DeviceFormat {
    int frequency { 0 };
    int channels { 0 };
};

DeviceFormat QueryFormat() {
    DeviceFormat format;
    Uint16 sampleFormat = 0;
    if (SdlMixer::Get().QuerySpec(&format.frequency, &sampleFormat, &format.channels) == 0)
        throw std::logic_error("audio: the mixer is not open");
    if (sampleFormat != AUDIO_S16SYS)
        throw std::logic_error("audio: the device's samples are not 16-bit");
    return format;
}

} // namespace

SdlAudioPlayer::SdlAudioPlayer(const SdlAudioDevice&) {
    if (instance)
        throw std::logic_error("audio: only one SdlAudioPlayer may exist at a time");
    DeviceFormat format = QueryFormat();
    _stream = std::make_unique<StretchedStream>(format.frequency, format.channels);
    instance = this;
    Attach();
}

SdlAudioPlayer::~SdlAudioPlayer() {
    Detach();
    instance = nullptr;
}

void SdlAudioPlayer::Attach() { SdlMixer::Get().HookMusic(FillMusic, _stream.get()); }

// Returns once the hook has finished its last call: the mixer takes the audio lock to unhook.
void SdlAudioPlayer::Detach() { SdlMixer::Get().HookMusic(nullptr, nullptr); }

void SdlAudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    // Cleared before decoding, so a clip that fails to load leaves the player stopped and without
    // a clip.
    _playing = false;
    _clip.reset();
    std::vector<std::int16_t> pcm;
    if (clip) {
        // Decoded and converted to the device's rate and channels by the mixer.
        Mix_Chunk* chunk = SdlMixer::Get().LoadWAV_RW(SDL_RWFromFile(clip->File().string().c_str(), "rb"), 1);
        if (!chunk) {
            // Empties the stream too, or it would keep the previous clip's samples.
            Detach();
            _stream->SetPcm({});
            Attach();
            throw std::runtime_error(clip->File().string() + ": cannot open the clip: " + Mix_GetError());
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // alen is in bytes, hence the division; the samples are copied because the chunk is freed
        // next.
        pcm.assign(samples, samples + chunk->alen / sizeof(std::int16_t));
        SdlMixer::Get().FreeChunk(chunk);
    }
    // The hook must be off here: the audio thread could otherwise read the samples while they are
    // replaced.
    Detach();
    _stream->SetPcm(std::move(pcm));
    Attach();
    _clip = std::move(clip);
}

void SdlAudioPlayer::Play() {
    // Without this, a clip that ended since the last Update would still count as playing, and Play
    // would return without restarting it.
    SettleEnd();
    if (!_clip || _playing)
        return;
    _stream->SetRunning(true);
    _playing = true;
}

void SdlAudioPlayer::Pause() {
    SettleEnd();
    _stream->SetRunning(false);
    _playing = false;
}

bool SdlAudioPlayer::IsPlaying() const { return _playing && !_stream->Ended(); }

double SdlAudioPlayer::Position() const {
    if (!_clip || _stream->Ended())
        return 0;
    return std::min(_stream->Position(), _clip->Length());
}

void SdlAudioPlayer::SetPosition(double seconds) {
    SettleEnd();
    if (!_clip)
        return;
    // Out-of-range positions land on the nearest end: -1 becomes 0, and 12 in a 10-second clip
    // becomes 10.
    _stream->Seek(std::clamp(seconds, 0.0, _clip->Length()));
}

void SdlAudioPlayer::SetLoop(bool loop) {
    _loop = loop;
    _stream->SetLoop(loop);
}

void SdlAudioPlayer::SetSpeed(double speed) {
    _speed = speed;
    _stream->SetSpeed(speed);
}

void SdlAudioPlayer::Update(double) { SettleEnd(); }

void SdlAudioPlayer::SettleEnd() {
    if (!_stream->TakeEnded())
        return;
    // The stream stood still at its end; rewound, it is ready to play the clip again.
    _playing = false;
    // Stopped before the rewind, so the hook does not start the clip again from 0.
    _stream->SetRunning(false);
    _stream->Seek(0);
}

} // namespace engine
