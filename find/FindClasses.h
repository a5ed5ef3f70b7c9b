#pragma once

namespace engine {
class ClassRegistry;
}

// The contents and search screens and the next-section control, by the names scene descriptions give them.
// The engine's classes they derive from register first (engine::RegisterUiClasses); registering again changes
// nothing.
void RegisterFindClasses(engine::ClassRegistry& registry);
