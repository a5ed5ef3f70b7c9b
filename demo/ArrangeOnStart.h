#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class SnappingCarousel;
}

// Starts a carousel arranging the children of a node when the scene starts: the
// demonstration scene has no section to do it, as the book's carousels do.
class ArrangeOnStart : public engine::Component {
public:
    static void Describe(engine::ClassTable<ArrangeOnStart>& table);

protected:
    void OnStart() override;

private:
    engine::Ref<engine::SnappingCarousel> _carousel;
    engine::Ref<engine::Node> _pages;
};
