/*
 * Keeps one process-wide table of component classes, filled by Add at start-up and then searched
 * by name or type; an unknown class gives null.
 */
#include "platform/scene/ClassRegistry.h"

namespace engine {

ClassRegistry& ClassRegistry::Instance() {
    // Built on the first call, so registration does not depend on static initialisation order.
    static ClassRegistry registry;
    return registry;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second.get();
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

std::string ClassRegistry::Names() const {
    std::string names;
    for (const auto& [name, info] : _byName)
        names += (names.empty() ? "" : ", ") + name;
    return names;
}

} // namespace engine
