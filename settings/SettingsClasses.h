#pragma once

namespace engine {
class ClassRegistry;
}

// The settings' components (text size, theme), by the names scene descriptions give them.
void RegisterSettingsClasses(engine::ClassRegistry& registry);
