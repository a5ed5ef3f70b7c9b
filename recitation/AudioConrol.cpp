/*
 * Plays the recitation clips and keeps the sliding panel, its slider and labels and the lit word
 * in step with the sound. A block calls Follow and then PlayClip; from there OnFixedStep carries
 * the progress to the slider, the time and the light, and at the clip's end chooses between
 * another play and a stop. OnFrame slides the panel and requests the frames that are needed. The
 * steps share _gapLeft, _playsDone and _stoppedByReader, which tell a silence between plays and a
 * reader's pause from a clip that has run out.
 */
#include "recitation/AudioConrol.h"

#include "platform/media/AudioPlayer.h"
#include "platform/media/Picture.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "recitation/ArabicTextBlock.h"
#include "recitation/ArabicTextController.h"
#include "recitation/PlayerSettings.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace {
// The loop control's colours after a toggle: black while looping, the sand accent when not.
const engine::Color LoopOnColor { 0, 0, 0, 1 };
const engine::Color LoopOffColor = engine::Color::FromBytes(211, 164, 102, 255);
// While only a clip's progress moves, the screen is drawn this often: the lit word then
// starts within a thirtieth of a second of its sound, under the 45 ms by which a picture
// may trail its sound unnoticed, and the slider's knob steps a few pixels at a time.
constexpr double ProgressFramesPerSecond { 30 };
} // namespace

AudioConrol::AudioConrol() : _audioClips(ClipCount) {}

// Throws instead of returning null, so the callers use the player without a check.
engine::AudioPlayer& AudioConrol::Source() const {
    engine::AudioPlayer* player = GetScene().Audio();
    if (!player)
        throw std::logic_error("the scene has no audio player");
    return *player;
}

void AudioConrol::SetShown(const engine::Ref<engine::Node>& node, bool shown) { node->SetActive(shown); }

// Starts clip `id` from its beginning as the first of a new set of repeats. Where a page's word
// light is wanted, Follow comes first: the timing is matched against the followed block.
void AudioConrol::PlayClip(int id) {
    _turntablePanel->SetActive(true);
    _hideTurntable = false;
    _unhideTurntable = true;
    GetScene().RequestFrame();
    // Setting 0 is harmless even while _clipLength still belongs to the previous clip: should the
    // change reach ChangeSliderValue, 0 times any length is position 0.
    _playerSlider->SetValue(0);
    engine::AudioPlayer& source = Source();
    source.SetPosition(0);
    // An id outside the table ends the call here, with the panel already on its way up.
    const std::shared_ptr<engine::AudioClip>& clip = _audioClips.at(static_cast<std::size_t>(id));
    if (!clip)
        throw std::runtime_error("no recitation clip in slot " + std::to_string(id));
    source.SetClip(clip);
    source.Play();
    SetShown(_pauseButton, true);
    SetShown(_playButton, false);
    _clipLength = static_cast<float>(clip->Length());
    _clipID = id;
    // Follow leaves _lit alone, so the block lit until now is still known here and its word goes
    // dark.
    Light(-1);
    _playsDone = 0;
    _gapLeft = 0;
    _stoppedByReader = false;
    ShowSettings();
    ShowTime();
}

// Clearing the gap keeps OnFixedStep from starting the next play by itself, and the flag keeps
// StartRepeatGap from counting this stop as a finished play.
void AudioConrol::PauseAudio() {
    Source().Pause();
    SetShown(_pauseButton, false);
    SetShown(_playButton, true);
    _gapLeft = 0;
    _stoppedByReader = true;
}

// Pressed during the silence between two plays, this starts the next play at once: the position is
// already 0 and _playsDone already counts the play before.
void AudioConrol::ResumeAudio() {
    _gapLeft = 0;
    _stoppedByReader = false;
    Source().Play();
    SetShown(_pauseButton, true);
    SetShown(_playButton, false);
}

void AudioConrol::LoopAudio() {
    engine::AudioPlayer& source = Source();
    source.SetLoop(!source.Loop());
    bool looping = source.Loop();
    auto* image = _repeatButton->GetComponent<engine::Image>();
    if (!image)
        throw std::logic_error("the loop control " + _repeatButton->Path() + " has no image");
    image->SetColor(looping ? LoopOnColor : LoopOffColor);
}

// The slider holds a fraction of the clip: 0.25 in a clip of 80 seconds seeks to second 20.
void AudioConrol::ChangeSliderValue() {
    Source().SetPosition(_playerSlider->Value() * _clipLength);
    ShowTime();
}

// The two slide flags are set as a pair, so the panel is not pulled both ways in one frame.
// Marking the stop as the reader's keeps a clip closed near its end from going into another
// repeat.
void AudioConrol::CloseTurntable() {
    _hideTurntable = true;
    _unhideTurntable = false;
    GetScene().RequestFrame();
    engine::AudioPlayer& source = Source();
    source.Pause();
    source.SetPosition(0);
    _gapLeft = 0;
    _stoppedByReader = true;
}

void AudioConrol::NextSpeed() { SetSpeed(PlayerSettings::NextSpeed(_speed)); }

void AudioConrol::NextRepeat() { SetRepeatCount(PlayerSettings::NextRepeat(_repeatCount)); }

// The exact comparison of doubles suits values taken from the cycle itself, as NextSpeed passes
// them. An unknown speed throws before the field, the player or the preferences change.
void AudioConrol::SetSpeed(double speed) {
    const auto& cycle = PlayerSettings::SpeedCycle;
    if (std::find(cycle.begin(), cycle.end(), speed) == cycle.end())
        throw std::invalid_argument(fmt::format("the player has no speed {}", speed));
    _speed = speed;
    Source().SetSpeed(_speed);
    PlayerSettings::WriteSpeed(GetScene().Preferences(), _speed);
    ShowSettings();
}

// Lowering the count from 7 to 3 after 5 finished plays sets _playsDone to 2: the counter reads
// 3/3 and the end of the running play is the last. Raising the count keeps the plays already made.
void AudioConrol::SetRepeatCount(int count) {
    const auto& cycle = PlayerSettings::RepeatCycle;
    if (std::find(cycle.begin(), cycle.end(), count) == cycle.end())
        throw std::invalid_argument(fmt::format("the player has no repeat count {}", count));
    _repeatCount = count;
    // A count lowered below the plays already made ends with the play running.
    _playsDone = std::min(_playsDone, _repeatCount - 1);
    PlayerSettings::WriteRepeat(GetScene().Preferences(), _repeatCount);
    ShowSettings();
}

void AudioConrol::Close() {
    CloseTurntable();
    _playsDone = 0;
    // Comes after CloseTurntable, which has rewound the source, so the label shows the start of
    // the clip.
    ShowTime();
}

void AudioConrol::Follow(ArabicTextBlock* block) { _followed = engine::Ref<ArabicTextBlock>(block); }

// Loads the word timing of clip `id` at its first use, from the file beside the clip: "12.mp3"
// would lead to "12.words.json". The size passed on is that of the followed block's own picture,
// so the callers see to it that this block belongs to the clip.
const WordTiming* AudioConrol::TimingOf(int id) {
    auto found = _timings.find(id);
    if (found != _timings.end())
        return found->second ? &*found->second : nullptr;
    // Creates the empty entry before the checks, so an attempt that fails is remembered too and
    // later calls return null without reading the file again.
    std::optional<WordTiming>& timing = _timings[id];
    ArabicTextBlock* block = _followed.Get();
    const engine::AssetLibrary* assets = GetScene().Assets();
    const auto* controller = GetScene().FindOne<ArabicTextController>();
    const std::shared_ptr<engine::AudioClip>& clip = _audioClips.at(static_cast<std::size_t>(id));
    if (!block || !block->Sprite() || !assets || !controller || !clip)
        return nullptr;
    std::filesystem::path file = assets->PathOf(clip.get());
    file.replace_extension(".words.json");
    engine::Vec2 size { static_cast<float>(block->Sprite()->Width()),
                        static_cast<float>(block->Sprite()->Height()) };
    timing = WordTiming::Load(assets->ContentRoot() / file, clip->Length(), controller->WordCount(id), size);
    return timing ? &*timing : nullptr;
}

bool AudioConrol::PanelOpen() const {
    return _clipID >= 0 && !_hideTurntable && _turntablePanel.Get() && _turntablePanel->ActiveSelf();
}

// A block may be given another TextID while the clip still plays; its picture then no longer fits
// the timing, and null here puts the light out.
const WordTiming* AudioConrol::CurrentTiming() {
    ArabicTextBlock* block = _followed.Get();
    if (!block || _clipID < 0 || block->TextID() != _clipID)
        return nullptr;
    return TimingOf(_clipID);
}

// Jumps to a word, starting the block's clip first if another one is loaded. A jump within the
// same clip keeps the count of plays, while a new clip resets it. With no timing or an index out
// of range, a newly started clip plays on from its beginning and one already loaded is left as it
// was.
void AudioConrol::PlayFromWord(ArabicTextBlock& block, int word) {
    if (_followed.Get() != &block || block.TextID() != _clipID) {
        Follow(&block);
        PlayClip(block.TextID());
    }
    const WordTiming* timing = CurrentTiming();
    if (!timing || word < 0 || static_cast<std::size_t>(word) >= timing->words.size())
        return;
    engine::AudioPlayer& source = Source();
    source.SetPosition(timing->words[static_cast<std::size_t>(word)].start);
    _gapLeft = 0;
    // Resumes even after a pause by the reader, so choosing a word always leads to sound.
    ResumeAudio();
    _playerSlider->SetValueWithoutNotify(static_cast<float>(source.Position()) / _clipLength);
    ShowTime();
    UpdateLight();
}

void AudioConrol::UpdateLight() {
    const WordTiming* timing = CurrentTiming();
    Light(timing ? timing->WordAt(Source().Position()) : -1);
}

// Moves the light to `word` of the followed block, or puts it out at -1. It is called on fixed
// steps, so an unchanged word on the same block returns early and the label and the light are not
// set again.
void AudioConrol::Light(int word) {
    ArabicTextBlock* block = _followed.Get();
    if (word == _litWord && block == _lit.Get())
        return;
    // With a new block followed, the old one must be darkened here: _lit is its last reference in
    // this class and is overwritten next.
    if (ArabicTextBlock* old = _lit.Get(); old && old != block)
        old->ShowLitWord(nullptr);
    _litWord = word;
    _lit = engine::Ref<ArabicTextBlock>(block);
    if (!block)
        return;
    const WordTiming* timing = word >= 0 ? TimingOf(_clipID) : nullptr;
    // The pointer must lead into the cached timing, not to a copy: for a sized picture the block
    // works out the word's index from its place in that array.
    block->ShowLitWord(timing ? &timing->words.at(static_cast<std::size_t>(word)) : nullptr);
}

// Each label may be missing from the scene and is then passed over. The counter adds 1 because
// _playsDone counts finished plays, not the running one.
void AudioConrol::ShowSettings() {
    if (engine::TextLabel* label = _speedLabel.Get())
        label->SetText(PlayerSettings::SpeedText(_speed));
    if (engine::TextLabel* label = _repeatLabel.Get())
        label->SetText(PlayerSettings::RepeatText(_repeatCount));
    if (engine::TextLabel* label = _playCounter.Get()) {
        // Which play runs, "2/7"; nothing to count at 1.
        std::string text = _repeatCount > 1 ? fmt::format("{}/{}", _playsDone + 1, _repeatCount) : "";
        label->SetText(text);
    }
}

void AudioConrol::ShowTime() {
    if (engine::TextLabel* label = _timeLabel.Get())
        label->SetText(PlayerSettings::TimeText(Source().Position(), _clipLength));
}

void AudioConrol::OnStart() {
    _turntablePanel->SetActive(false);
    // The constants replace whatever the two registered position fields held.
    _hidenTurntablePos = HiddenPosition;
    _unhidenTurntablePos = ShownPosition;
    _speed = PlayerSettings::ReadSpeed(GetScene().Preferences());
    _repeatCount = PlayerSettings::ReadRepeat(GetScene().Preferences());
    // Sets the player directly rather than through SetSpeed, which would write the value just read
    // back to the preferences.
    Source().SetSpeed(_speed);
    ShowSettings();
    ShowTime();
}

// Moves the panel one step and returns where it now stands. With a share of 0.1, a distance of 100
// shrinks to 90, then 81, so the target is approached but hardly ever met; the clamp keeps a large
// share from overshooting.
engine::Vec2 AudioConrol::SlideToward(engine::Vec2 target) {
    // The step is a share of the remaining way per frame, set by the fixed time step rather
    // than the frame's duration, so the slide runs per frame.
    engine::RectTransform& rect = _turntablePanel->Rect();
    engine::Vec2 position = rect.AnchoredPosition();
    float t = engine::Clamp01(GetScene().FixedTimeStep() * SlideFactor);
    rect.SetAnchoredPosition(position + (target - position) * t);
    return rect.AnchoredPosition();
}

void AudioConrol::OnFrame() {
    // The condition itself moves the panel, and only while the flag is set. Within one unit of the
    // target height the slide counts as done; without that margin it could go on requesting frames
    // for very long.
    if (_hideTurntable && SlideToward(_hidenTurntablePos).y - 1 <= _hidenTurntablePos.y)
        _hideTurntable = false;
    if (_unhideTurntable && SlideToward(_unhidenTurntablePos).y + 1 >= _unhidenTurntablePos.y)
        _unhideTurntable = false;
    engine::Scene& scene = GetScene();
    if (_hideTurntable || _unhideTurntable)
        scene.RequestFrame();
    // During the silence one frame at its end is enough; during play the frames come at the
    // progress rate. When paused with the panel at rest, nothing is requested here.
    if (_gapLeft > 0)
        scene.RequestFrameWithin(_gapLeft);
    else if (Source().IsPlaying())
        scene.RequestFrameWithin(1 / ProgressFramesPerSecond);
}

// Returns false when the clip should stop for good. At a count of 3, _playsDone goes from 0 to 1
// and 2 at the first two ends, and the third end finds 2 + 1 >= 3: three plays with two silences
// between them.
bool AudioConrol::StartRepeatGap() {
    if (_stoppedByReader || _playsDone + 1 >= _repeatCount)
        return false;
    // Counted before the silence, so the counter already shows the coming play while it lasts.
    ++_playsDone;
    _playerSlider->SetValueWithoutNotify(0);
    Source().SetPosition(0);
    _gapLeft = RepeatGap;
    ShowSettings();
    return true;
}

// Handles one of three states per step: the silence between plays, a running clip, or a stopped
// one. The first two return early, so the check for the clip's end is reached only when the source
// has stopped.
void AudioConrol::OnFixedStep() {
    // The clip's progress is drawn at its own rate (ProgressFramesPerSecond).
    engine::SceneChanges::Paced paced;
    engine::AudioPlayer& source = Source();
    if (_gapLeft > 0) {
        // The silence lasts whole steps, rounded up: 0.05 seconds at a step of 0.02 leaves 0.03,
        // 0.01 and then less than 0, so the play starts at the third step.
        _gapLeft -= GetScene().FixedTimeStep();
        if (_gapLeft <= 0) {
            _gapLeft = 0;
            source.Play();
        }
        return;
    }
    if (source.IsPlaying()) {
        // Set without notifying, so that following the sound is not taken for the reader dragging
        // the slider, which would seek.
        _playerSlider->SetValueWithoutNotify(static_cast<float>(source.Position()) / _clipLength);
        ShowTime();
        UpdateLight();
        return;
    }
    // Also done while stopped, so the light follows a seek made during a pause.
    UpdateLight();
    // The slider's last value tells a clip that ran out from one paused midway, which stays below
    // the threshold and keeps its place.
    if (_playerSlider->Value() > EndOfClip && !StartRepeatGap()) {
        // Back at 0 the slider no longer meets the condition, so this ending runs once and not at
        // every step.
        _playerSlider->SetValueWithoutNotify(0);
        source.SetPosition(0);
        PauseAudio();
        // Cleared so that resuming after the end begins a full set of repeats again.
        _playsDone = 0;
        ShowSettings();
        ShowTime();
    }
}

// Follow, PlayFromWord, SetSpeed and SetRepeatCount are not registered as operations, so PlayClip
// run by its registered name leaves the followed block as it was.
void AudioConrol::Describe(engine::ClassTable<AudioConrol>& table) {
    table.Field("audioClips", &AudioConrol::_audioClips)
        .Field("playerSlider", &AudioConrol::_playerSlider)
        .Field("turntablePanel", &AudioConrol::_turntablePanel)
        .Field("playButton", &AudioConrol::_playButton)
        .Field("pauseButton", &AudioConrol::_pauseButton)
        .Field("repeatButton", &AudioConrol::_repeatButton)
        .Field("speedLabel", &AudioConrol::_speedLabel)
        .Field("repeatLabel", &AudioConrol::_repeatLabel)
        .Field("playCounter", &AudioConrol::_playCounter)
        .Field("timeLabel", &AudioConrol::_timeLabel)
        .Field("clipLength", &AudioConrol::_clipLength)
        .Field("hideTurntable", &AudioConrol::_hideTurntable)
        .Field("unhideTurntable", &AudioConrol::_unhideTurntable)
        .Field("hidenTurntablePos", &AudioConrol::_hidenTurntablePos)
        .Field("unhidenTurntablePos", &AudioConrol::_unhidenTurntablePos)
        .Operation("PlayClip", &AudioConrol::PlayClip)
        .Operation("PauseAudio", &AudioConrol::PauseAudio)
        .Operation("ResumeAudio", &AudioConrol::ResumeAudio)
        .Operation("LoopAudio", &AudioConrol::LoopAudio)
        .Operation("ChangeSliderValue", &AudioConrol::ChangeSliderValue)
        .Operation("CloseTurntable", &AudioConrol::CloseTurntable)
        .Operation("NextSpeed", &AudioConrol::NextSpeed)
        .Operation("NextRepeat", &AudioConrol::NextRepeat)
        .Operation("Close", &AudioConrol::Close);
}
