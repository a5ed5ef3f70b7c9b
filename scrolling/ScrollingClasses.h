#pragma once

namespace engine {
class ClassRegistry;
}

// The linked page scroll view, by the names scene descriptions give them. The engine's classes they derive
// from register first (engine::RegisterUiClasses); registering again changes nothing.
void RegisterScrollingClasses(engine::ClassRegistry& registry);
