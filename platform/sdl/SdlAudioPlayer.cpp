#include "platform/sdl/SdlAudioPlayer.h"

#include "platform/sdl/SdlMixer.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace engine {

namespace {

// Set by the mixer's audio thread when the music stops, and synchronously by Mix_HaltMusic.
std::atomic<bool> musicFinished { false };
const SdlAudioPlayer* instance { nullptr };

void SDLCALL OnMusicFinished() { musicFinished.store(true); }

// The Vorbis decoder refuses a seek to the very end of the stream; a seek this much
// before it ends the pass just the same, a moment later.
constexpr double EndMargin { 0.001 };

} // namespace

void SdlAudioPlayer::MusicDeleter::operator()(_Mix_Music* music) const { SdlMixer::Get().FreeMusic(music); }

SdlAudioPlayer::SdlAudioPlayer(const SdlAudioDevice&) {
    if (instance)
        throw std::logic_error("audio: only one SdlAudioPlayer may exist at a time");
    instance = this;
    musicFinished.store(false);
    SdlMixer::Get().HookMusicFinished(OnMusicFinished);
}

SdlAudioPlayer::~SdlAudioPlayer() {
    SdlMixer::Get().HookMusicFinished(nullptr);
    Halt();
    _music.reset();
    instance = nullptr;
}

void SdlAudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    Halt();
    _music.reset();
    _clip.reset();
    _playing = false;
    _position = 0;
    if (!clip)
        return;
    _music.reset(SdlMixer::Get().LoadMUS(clip->File().string().c_str()));
    if (!_music)
        throw std::runtime_error(clip->File().string() + ": cannot open the clip: " + Mix_GetError());
    _clip = std::move(clip);
}

void SdlAudioPlayer::Play() {
    SettleFinishedMusic();
    if (!_music || _playing)
        return;
    if (_started)
        SdlMixer::Get().ResumeMusic();
    else
        Start(_position);
    _playing = true;
}

void SdlAudioPlayer::Pause() {
    SettleFinishedMusic();
    if (!_playing)
        return;
    SdlMixer::Get().PauseMusic();
    _playing = false;
}

bool SdlAudioPlayer::IsPlaying() const {
    // A finish not yet settled ends the pass unless the loop flag will restart it.
    return _playing && (_loop || !musicFinished.load());
}

double SdlAudioPlayer::Position() const {
    if (!_clip)
        return 0;
    // Ended or about to wrap: either way the play head is at the start.
    if (musicFinished.load())
        return 0;
    if (!_started)
        return _position;
    return std::clamp(SdlMixer::Get().GetMusicPosition(_music.get()), 0.0, _clip->Length());
}

void SdlAudioPlayer::SetPosition(double seconds) {
    if (!_clip)
        return;
    seconds = std::clamp(seconds, 0.0, _clip->Length());
    // A second attempt only when the clip ended on the audio thread between the settle and the
    // seek: the mixer then has no music to seek, and the seek applies to the settled state.
    for (int attempt = 0;; ++attempt) {
        SettleFinishedMusic();
        if (!_started) {
            _position = seconds;
            return;
        }
        // Seeks the decoder also while paused; the mixer keeps paused music as its current one.
        if (SdlMixer::Get().SetMusicPosition(SeekTarget(seconds)) == 0)
            return;
        if (attempt > 0 || !musicFinished.load())
            throw std::runtime_error(_clip->File().string() + ": cannot seek: " + Mix_GetError());
    }
}

void SdlAudioPlayer::Update(double) { SettleFinishedMusic(); }

void SdlAudioPlayer::SettleFinishedMusic() {
    if (!musicFinished.exchange(false))
        return;
    // The mixer has let go of the music; only a fresh start continues it.
    _started = false;
    _position = 0;
    if (_playing && _loop) {
        Start(0);
        return;
    }
    _playing = false;
}

void SdlAudioPlayer::Start(double seconds) {
    musicFinished.store(false);
    // One pass: the end always comes back here, where the loop flag decides.
    if (SdlMixer::Get().FadeInMusicPos(_music.get(), 0, 0, SeekTarget(seconds)) != 0)
        throw std::runtime_error(_clip->File().string() + ": cannot play the clip: " + Mix_GetError());
    _started = true;
}

double SdlAudioPlayer::SeekTarget(double seconds) const {
    return std::min(seconds, std::max(0.0, _clip->Length() - EndMargin));
}

void SdlAudioPlayer::Halt() {
    if (_started)
        SdlMixer::Get().HaltMusic();
    // Our own halt is no end of the clip: drop the report it raised, and any earlier one.
    musicFinished.store(false);
    _started = false;
}

} // namespace engine
