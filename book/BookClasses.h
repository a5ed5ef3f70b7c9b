#pragma once

namespace engine {
class ClassRegistry;
}

// Pages, blocks, hide toggles, sections and the main controller, by the names scene descriptions give them.
// The engine's classes they derive from register first (engine::RegisterUiClasses); registering again changes
// nothing.
void RegisterBookClasses(engine::ClassRegistry& registry);
