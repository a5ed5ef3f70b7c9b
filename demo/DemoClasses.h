#pragma once

namespace engine {
class ClassRegistry;
}

// The carousel demonstration's components, by the names scene descriptions give them. The engine's classes
// they derive from register first (engine::RegisterUiClasses); registering again changes nothing.
void RegisterDemoClasses(engine::ClassRegistry& registry);
