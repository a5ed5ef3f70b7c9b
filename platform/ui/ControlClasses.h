#pragma once

namespace engine {

// Registers the controls with the class registry so scene descriptions can name them:
// Button, Slider, Scrollbar, ScrollView, SnappingCarousel, TextField. Call once at start-up, before the
// classes that derive from them register.
void RegisterControlClasses();

} // namespace engine
