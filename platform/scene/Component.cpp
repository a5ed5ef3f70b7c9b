#include "platform/scene/Component.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Node.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {

Scene& Component::GetScene() const { return _owner->GetScene(); }

std::string Component::ClassName() const {
    if (_class)
        return _class->Name();
    // A component made in code, not from a description, has only its C++ type to name it.
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? readable.get() : typeid(*this).name();
}

} // namespace engine
