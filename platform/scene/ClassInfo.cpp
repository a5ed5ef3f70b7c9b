/*
 * Works on the class table that ClassTable fills: creates components tied to their table and looks
 * up fields and operations by name for the loader.
 */
#include "platform/scene/ClassInfo.h"

namespace engine {

std::unique_ptr<Component> ClassInfo::Create() const {
    std::unique_ptr<Component> component = _factory();
    // Lets ClassName and binding lookup find this table from the component alone.
    component->_class = this;
    return component;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    for (const auto& field : _fields) {
        // With duplicate names, the entry added first wins.
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view name) const {
    for (const auto& op : _operations) {
        if (op.name == name)
            return &op;
    }
    return nullptr;
}

std::string ClassInfo::FieldNames() const {
    std::string names;
    for (const auto& field : _fields)
        names += (names.empty() ? "" : ", ") + field.name;
    return names.empty() ? "none" : names;
}

} // namespace engine
