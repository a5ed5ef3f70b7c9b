#pragma once

namespace engine {
class ClassRegistry;
}

// The translator, its text elements and the language marks, by the names scene descriptions give them. The
// engine's classes they derive from register first (engine::RegisterUiClasses); registering again changes
// nothing.
void RegisterTextsClasses(engine::ClassRegistry& registry);
