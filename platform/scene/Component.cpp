/*
 * Reaches the scene through the owning node, so GetScene needs an attached component.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Node.h"

#include <typeinfo>

namespace engine {

Scene& Component::GetScene() const { return _owner->GetScene(); }

// Without a class table, the name is the compiler's own spelling of the dynamic type.
std::string Component::ClassName() const { return _class ? _class->Name() : typeid(*this).name(); }

} // namespace engine
