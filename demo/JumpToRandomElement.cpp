/*
 * Scrolls a carousel to a randomly drawn element other than the selected one, on a left click or
 * through the bound Jump operation. The generator is seeded at creation from the seed field.
 */
#include "demo/JumpToRandomElement.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/ui/SnappingCarousel.h"

void JumpToRandomElement::OnCreate() { SetSeed(_seed); }

void JumpToRandomElement::SetSeed(std::uint32_t seed) {
    _seed = seed;
    _random.seed(seed != 0 ? seed : std::random_device {}());
}

void JumpToRandomElement::Jump() {
    engine::SnappingCarousel* carousel = _carousel.Get();
    if (!carousel)
        return;
    int count = carousel->ElementCount();
    // A single element has no other to go to, and the draw's upper bound would fall below its
    // lower one.
    if (count < 2)
        return;
    // One of the others, uniformly: draw among count − 1 and skip over the current one.
    int current = carousel->SelectedIndex();
    // With five elements and index 2 current, the draw gives 0 to 3: 0 and 1 stand, 2 becomes 3
    // and 3 becomes 4.
    int index = std::uniform_int_distribution<int>(0, count - 2)(_random);
    if (index >= current)
        ++index;
    carousel->ScrollToIndex(index);
}

void JumpToRandomElement::OnPointerClick(engine::PointerEventData& data) {
    if (data.button == engine::PointerButton::Left)
        Jump();
}

void JumpToRandomElement::Describe(engine::ClassTable<JumpToRandomElement>& table) {
    table.Field("carousel", &JumpToRandomElement::_carousel)
        .Field("seed", &JumpToRandomElement::_seed)
        .Operation("Jump", &JumpToRandomElement::Jump);
}
