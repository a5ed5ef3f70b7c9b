#pragma once

namespace engine {
class ClassRegistry;
}

// The reading comfort's components, by the names scene descriptions give them.
void RegisterSettingsClasses(engine::ClassRegistry& registry);
