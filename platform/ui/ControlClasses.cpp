/*
 * Binds interface classes to the names a registry knows them by. RegisterUiClasses fills the
 * registry it is given, while RegisterControlClasses adds just the controls to the shared
 * instance. Both go through AddControls, so a control added there reaches both, and calling both
 * on the shared instance would add the controls twice.
 */
#include "platform/ui/ControlClasses.h"

#include "platform/layout/VerticalStack.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SnappingCarousel.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLabel.h"

namespace engine {

namespace {
void AddControls(ClassRegistry& registry) {
    registry.Add<Button>("Button");
    registry.Add<Slider>("Slider");
    registry.Add<Scrollbar>("Scrollbar");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<SnappingCarousel>("SnappingCarousel");
    registry.Add<TextField>("TextField");
}
} // namespace

void RegisterUiClasses(ClassRegistry& registry) {
    // Goes before Image, which derives from it.
    registry.Add<Graphic>("Graphic");
    registry.Add<Mask>("Mask");
    registry.Add<Image>("Image");
    registry.Add<TextLabel>("TextLabel");
    registry.Add<VerticalStack>("VerticalStack");
    AddControls(registry);
}

void RegisterControlClasses() { AddControls(ClassRegistry::Instance()); }

} // namespace engine
