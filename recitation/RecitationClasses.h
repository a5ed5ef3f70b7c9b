#pragma once

namespace engine {
class ClassRegistry;
}

// The player and the Arabic picture elements, by the names scene descriptions give them. The engine's classes
// they derive from register first (engine::RegisterUiClasses); registering again changes nothing.
void RegisterRecitationClasses(engine::ClassRegistry& registry);
