#pragma once

#include "platform/core/Math.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include "recitation/WordTiming.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class ArabicTextBlock;

namespace engine {
class AudioPlayer;
class Node;
class Slider;
class TextLabel;
} // namespace engine

// The recitation player: plays the clip of one page (by page text ID), keeps the slider on
// the play head, and slides the player panel up into view and back down out of it. It drives
// the scene's one audio player. Exactly one lives in the scene.
class AudioConrol : public engine::Component {
public:
    static constexpr int ClipCount { 58 };
    // Anchored positions of the panel, in its parent's layout units.
    static constexpr engine::Vec2 HiddenPosition { 0, -141 };
    static constexpr engine::Vec2 ShownPosition { 0, 136 };
    // Share of the remaining way the panel covers per frame, per second of fixed time step.
    static constexpr float SlideFactor { 5 };
    // A stopped clip whose slider stood above this had reached its end.
    static constexpr float EndOfClip { 0.96F };
    // Seconds of silence between two plays of a repeat count.
    static constexpr float RepeatGap { 1.0F };

    AudioConrol();

    // Starts the recitation of page text ID `id` from the beginning and opens the panel.
    void PlayClip(int id);
    void PauseAudio();
    void ResumeAudio();
    void LoopAudio();
    // Seeks to the slider's position (bound to the slider's value change).
    void ChangeSliderValue();
    // Starts the panel sliding down, pauses and rewinds; controls and slider keep their state.
    void CloseTurntable();

    // The learner's controls: the speed cycles 1, 1.25, 1.5, 0.5, 0.75 with the pitch kept; the
    // repeat count 1, 3, 7 (the clip plays that many times, RepeatGap apart, unless the loop
    // is on, which wins); both are remembered. Close stops and slides the panel down.
    void NextSpeed();
    void NextRepeat();
    void Close();
    // The settings screen's choices, remembered as the cycles' are; a value that is not one of
    // the cycle's throws std::invalid_argument and changes nothing.
    void SetSpeed(double speed);
    void SetRepeatCount(int count);

    double Speed() const { return _speed; }
    int RepeatCount() const { return _repeatCount; }
    // Plays of the repeat count finished since the clip was started.
    int PlaysDone() const { return _playsDone; }
    // Seconds left of the pause between two plays; 0 outside it.
    float RepeatGapLeft() const { return _gapLeft; }
    // The index of the Arabic word being recited and lit, -1 while none is.
    int LitWord() const { return _litWord; }
    // The page element whose picture and transcription the light follows: the one whose sound
    // control started the clip. PlayClip keeps it; a clip started otherwise lights nothing.
    void Follow(ArabicTextBlock* block);
    // The panel is up or rising with a clip in it.
    bool PanelOpen() const;
    // The page text ID of the clip last started, −1 before the first.
    int ClipID() const { return _clipID; }
    // Plays the element's recitation from the start of its word `word` (a tap on the word).
    void PlayFromWord(ArabicTextBlock& block, int word);
    // The timing the light follows, or null while there is none.
    const WordTiming* CurrentTiming();

    bool HideTurntable() const { return _hideTurntable; }
    bool UnhideTurntable() const { return _unhideTurntable; }
    float ClipLength() const { return _clipLength; }
    // The panel that slides between HiddenPosition and ShownPosition.
    engine::Node* TurntablePanel() const { return _turntablePanel.Get(); }

    static void Describe(engine::ClassTable<AudioConrol>& table);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;

private:
    engine::AudioPlayer& Source() const;
    void ShowSettings();
    void ShowTime();
    // The clip ended by itself and plays remain: rewind and wait RepeatGap.
    bool StartRepeatGap();
    // The timing of clip `id` for the followed element's picture, read once per clip.
    const WordTiming* TimingOf(int id);
    void UpdateLight();
    void Light(int word);
    // Moves the panel a clamped share of the way toward `target`; returns its new anchored position.
    engine::Vec2 SlideToward(engine::Vec2 target);
    static void SetShown(const engine::Ref<engine::Node>& node, bool shown);

    std::vector<std::shared_ptr<engine::AudioClip>> _audioClips;
    engine::Ref<engine::Slider> _playerSlider;
    engine::Ref<engine::Node> _turntablePanel;
    engine::Ref<engine::Node> _playButton;
    engine::Ref<engine::Node> _pauseButton;
    engine::Ref<engine::Node> _repeatButton;
    engine::Ref<engine::TextLabel> _speedLabel;
    engine::Ref<engine::TextLabel> _repeatLabel;
    engine::Ref<engine::TextLabel> _playCounter;
    engine::Ref<engine::TextLabel> _timeLabel;
    float _clipLength { 0 };
    bool _hideTurntable { true };
    bool _unhideTurntable { false };
    engine::Vec2 _hidenTurntablePos {};
    engine::Vec2 _unhidenTurntablePos {};
    double _speed { 1 };
    int _repeatCount { 1 };
    int _playsDone { 0 };
    float _gapLeft { 0 };
    // Set by the reader's pause and by closing: a stop that is no end of the clip.
    bool _stoppedByReader { false };
    int _litWord { -1 };
    int _clipID { -1 };
    engine::Ref<ArabicTextBlock> _followed;
    engine::Ref<ArabicTextBlock> _lit;
    std::map<int, std::optional<WordTiming>> _timings;
};
