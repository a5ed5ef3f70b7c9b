#include "recitation/AudioConrol.h"

#include "platform/media/AudioPlayer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <stdexcept>
#include <string>

namespace {
// The loop control's colours after a toggle: black while looping, the sand accent when not.
const engine::Color LoopOnColor { 0, 0, 0, 1 };
const engine::Color LoopOffColor = engine::Color::FromBytes(211, 164, 102, 255);
} // namespace

AudioConrol::AudioConrol() : _audioClips(ClipCount) {}

engine::AudioPlayer& AudioConrol::Source() const {
    engine::AudioPlayer* player = GetScene().Audio();
    if (!player)
        throw std::logic_error("the scene has no audio player");
    return *player;
}

void AudioConrol::SetShown(const engine::Ref<engine::Node>& node, bool shown) { node->SetActive(shown); }

void AudioConrol::PlayClip(int id) {
    _turntablePanel->SetActive(true);
    _hideTurntable = false;
    _unhideTurntable = true;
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
}

void AudioConrol::PauseAudio() {
    Source().Pause();
    SetShown(_pauseButton, false);
    SetShown(_playButton, true);
}

void AudioConrol::ResumeAudio() {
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

void AudioConrol::ChangeSliderValue() { Source().SetPosition(_playerSlider->Value() * _clipLength); }

void AudioConrol::CloseTurntable() {
    _hideTurntable = true;
    _unhideTurntable = false;
    engine::AudioPlayer& source = Source();
    source.Pause();
    source.SetPosition(0);
}

void AudioConrol::OnStart() {
    _turntablePanel->SetActive(false);
    _hidenTurntablePos = HiddenPosition;
    _unhidenTurntablePos = ShownPosition;
}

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
    if (_hideTurntable && SlideToward(_hidenTurntablePos).y - 1 <= _hidenTurntablePos.y)
        _hideTurntable = false;
    if (_unhideTurntable && SlideToward(_unhidenTurntablePos).y + 1 >= _unhidenTurntablePos.y)
        _unhideTurntable = false;
}

void AudioConrol::OnFixedStep() {
    engine::AudioPlayer& source = Source();
    if (source.IsPlaying()) {
        _playerSlider->SetValueWithoutNotify(static_cast<float>(source.Position()) / _clipLength);
        return;
    }
    if (_playerSlider->Value() > EndOfClip) {
        _playerSlider->SetValueWithoutNotify(0);
        source.SetPosition(0);
        PauseAudio();
    }
}

void AudioConrol::Describe(engine::ClassTable<AudioConrol>& table) {
    table.Field("audioClips", &AudioConrol::_audioClips)
        .Field("playerSlider", &AudioConrol::_playerSlider)
        .Field("turntablePanel", &AudioConrol::_turntablePanel)
        .Field("playButton", &AudioConrol::_playButton)
        .Field("pauseButton", &AudioConrol::_pauseButton)
        .Field("repeatButton", &AudioConrol::_repeatButton)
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
        .Operation("CloseTurntable", &AudioConrol::CloseTurntable);
}
