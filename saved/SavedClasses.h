#pragma once

namespace engine {
class ClassRegistry;
}

// The strip that says why a save could not be written (SaveNotice), by the name scene
// descriptions give it. The engine's classes register first (engine::RegisterUiClasses).
void RegisterSavedClasses(engine::ClassRegistry& registry);
