#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/SnappingCarousel.h"

#include <cstdint>
#include <random>

// Jumps a carousel to a random element other than the one it shows, when its node is
// clicked (it is its own click handler; the node needs a graphic the pointer hits) or when
// a control binding calls Jump (a Button's click).
class JumpToRandomElement : public engine::Component, public engine::PointerClickHandler {
public:
    void SetCarousel(engine::SnappingCarousel* carousel) { _carousel = carousel; }
    void Jump();
    // Reseeds at once; 0 draws a seed from the system's random device.
    void SetSeed(std::uint32_t seed);
    void OnPointerClick(engine::PointerEventData& data) override;

    static void Describe(engine::ClassTable<JumpToRandomElement>& table);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::SnappingCarousel> _carousel;
    // 0 seeds from the system's random device; any other value gives the same jumps every run.
    std::uint32_t _seed { 0 };
    std::mt19937 _random;
};
