#pragma once

#include "platform/scene/ClassInfo.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

// Every component class the scene description may name. Each class registers once, by
// a call at start-up (no static initialisers, which static libraries would drop):
//   ClassRegistry::Instance().Add<Page>("Page");
// calls Page::Describe(ClassTable<Page>&), a static member so it may name private fields.
class ClassRegistry {
public:
    static ClassRegistry& Instance();

    template <class T> const ClassInfo& Add(std::string name);
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    std::string Names() const;

private:
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> _byName;
    std::map<std::type_index, const ClassInfo*> _byType;
};

template <class T> const ClassInfo& ClassRegistry::Add(std::string name) {
    if (const ClassInfo* known = Find(typeid(T)))
        return *known;
    auto info = std::make_unique<ClassInfo>(
        name, typeid(T), [] { return std::make_unique<T>(); },
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    ClassTable<T> table(*info);
    T::Describe(table);
    info->_ordinal = _byType.size();
    const ClassInfo& added = *info;
    _byType[typeid(T)] = &added;
    _byName[std::move(name)] = std::move(info);
    return added;
}

template <class T> template <class Base> ClassTable<T>& ClassTable<T>::Inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    const ClassInfo* base = ClassRegistry::Instance().Find(typeid(Base));
    if (!base)
        throw std::logic_error("register " + std::string(typeid(Base).name()) +
                               " before the classes derived from it");
    // The base's readers cast to the base, which is valid on a T as well.
    _info._fields.insert(_info._fields.end(), base->Fields().begin(), base->Fields().end());
    for (const auto& op : base->_operations)
        _info._operations.push_back(op);
    return *this;
}

} // namespace engine
