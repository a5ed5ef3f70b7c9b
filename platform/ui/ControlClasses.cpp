#include "platform/ui/ControlClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SnappingCarousel.h"
#include "platform/ui/TextField.h"

namespace engine {

void RegisterControlClasses() {
    ClassRegistry& registry = ClassRegistry::Instance();
    registry.Add<Button>("Button");
    registry.Add<Slider>("Slider");
    registry.Add<Scrollbar>("Scrollbar");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<SnappingCarousel>("SnappingCarousel");
    registry.Add<TextField>("TextField");
}

} // namespace engine
