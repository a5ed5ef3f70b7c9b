#pragma once

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class SnappingCarousel;
}

// Starts a carousel over the children of a node, for the platform's placeholder scene,
// which has no book sections yet to do it.
class PlaceholderCarousel : public engine::Component {
public:
    static void Describe(engine::ClassTable<PlaceholderCarousel>& table);

protected:
    void OnStart() override;

private:
    engine::Ref<engine::SnappingCarousel> _carousel;
    engine::Ref<engine::Node> _pages;
};
