#pragma once

#include "platform/core/Math.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class AudioPlayer;
class Node;
class Slider;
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
    // Moves the panel a clamped share of the way toward `target`; returns its new anchored position.
    engine::Vec2 SlideToward(engine::Vec2 target);
    static void SetShown(const engine::Ref<engine::Node>& node, bool shown);

    std::vector<std::shared_ptr<engine::AudioClip>> _audioClips;
    engine::Ref<engine::Slider> _playerSlider;
    engine::Ref<engine::Node> _turntablePanel;
    engine::Ref<engine::Node> _playButton;
    engine::Ref<engine::Node> _pauseButton;
    engine::Ref<engine::Node> _repeatButton;
    float _clipLength { 0 };
    bool _hideTurntable { true };
    bool _unhideTurntable { false };
    engine::Vec2 _hidenTurntablePos {};
    engine::Vec2 _unhidenTurntablePos {};
};
