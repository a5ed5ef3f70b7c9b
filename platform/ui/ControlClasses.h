#pragma once

namespace engine {

class ClassRegistry;

// Registers every class of the engine's interface with `registry`: the graphics (Graphic,
// Mask, Image, TextLabel), the vertical stack, and the controls below. The app and its tests
// call this before their own modules register.
void RegisterUiClasses(ClassRegistry& registry);

// Registers the controls with the class registry so scene descriptions can name them:
// Button, Slider, Scrollbar, ScrollView, SnappingCarousel, TextField. Call once at start-up, before the
// classes that derive from them register.
void RegisterControlClasses();

} // namespace engine
