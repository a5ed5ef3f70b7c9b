#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecFwd.h"
#include "platform/scene/JsonFwd.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class AssetLibrary;
class LoadContext;

// One scene field of a component class: how the loader sets it and how a dump shows it.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<Json(const Component&, const AssetLibrary*)> write;
    // A description that leaves it out is broken (FieldRequired).
    bool required { false };
};

// One operation a control binding may call. `bind` resolves the argument once, when the
// description is loaded, and returns the call the control runs.
struct OperationInfo {
    std::string name;
    std::function<std::function<void()>(Component& target, const Json& argument, LoadContext&)> bind;
};

// The table of a component class: its name, how to create it, its scene fields and its
// bindable operations. Used by the description loader, instantiation and the dump alike.
class ClassInfo {
public:
    ClassInfo(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> factory,
              std::function<bool(const Component&)> isInstance)
        : _name(std::move(name)), _type(type), _factory(std::move(factory)),
          _isInstance(std::move(isInstance)) {}

    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    // Whether the component is of this class or of a class derived from it.
    bool IsInstance(const Component& component) const { return _isInstance(component); }
    std::unique_ptr<Component> Create() const;
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    std::string FieldNames() const;
    // Its place among the registered classes, from 0, for tables indexed by class; none for a
    // class table made outside the registry.
    static constexpr std::size_t NoOrdinal = static_cast<std::size_t>(-1);
    std::size_t Ordinal() const { return _ordinal; }

private:
    template <class T> friend class ClassTable;
    friend class ClassRegistry;

    std::string _name;
    std::type_index _type;
    std::function<std::unique_ptr<Component>()> _factory;
    std::function<bool(const Component&)> _isInstance;
    std::vector<FieldInfo> _fields;
    std::vector<OperationInfo> _operations;
    std::size_t _ordinal { NoOrdinal };
};

// How a bound operation's argument is held between loading and the call: components and
// nodes by weak reference (passed as a pointer, null once destroyed), values by value.
template <class A, class Enable = void> struct BoundArgument {
    using Held = A;
    static Held Read(const Json& v, LoadContext& c) {
        A value {};
        FieldCodec<A>::Read(v, value, c);
        return value;
    }
    static A Pass(const Held& held) { return held; }
};

template <class T> struct BoundArgument<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    using Held = Ref<T>;
    static Held Read(const Json& v, LoadContext& c) {
        Held held;
        FieldCodec<Held>::Read(v, held, c);
        return held;
    }
    static T* Pass(const Held& held) { return held.Get(); }
};

// The builder a component class's static Describe(ClassTable<T>&) fills in. The file that
// defines a Describe includes platform/scene/FieldCodec.h too, for the codecs of its fields;
// those that only register or look classes up do without the JSON library.
template <class T> class ClassTable {
public:
    explicit ClassTable(ClassInfo& info) : _info(info) {}

    // Takes over the fields and operations of a registered base class first.
    template <class Base> ClassTable& Inherit();

    template <class V, class Owner> ClassTable& Field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        _info._fields.push_back(
            FieldInfo { std::move(name),
                        [member](Component& c, const Json& v, LoadContext& ctx) {
                            V& field = static_cast<Owner&>(static_cast<T&>(c)).*member;
                            if constexpr (std::is_same_v<V, Color>)
                                ReadColorField(v, field, c, ctx);
                            else
                                FieldCodec<V>::Read(v, field, ctx);
                        },
                        [member](const Component& c, const AssetLibrary* assets) {
                            return FieldCodec<V>::Write(
                                static_cast<const Owner&>(static_cast<const T&>(c)).*member, assets);
                        },
                        FieldRequired<V>() });
        return *this;
    }

    template <class Owner> ClassTable& Operation(std::string name, void (Owner::*method)()) {
        static_assert(std::is_base_of_v<Owner, T>);
        _info._operations.push_back(
            OperationInfo { std::move(name), [method](Component& target, const Json&, LoadContext&) {
                               Ref<Owner> self(&static_cast<Owner&>(static_cast<T&>(target)));
                               return std::function<void()>([self, method] { (self.Require().*method)(); });
                           } });
        return *this;
    }

    // A control binding passes at most one argument, read from the description once.
    template <class Owner, class A> ClassTable& Operation(std::string name, void (Owner::*method)(A)) {
        static_assert(std::is_base_of_v<Owner, T>);
        using Arg = std::decay_t<A>;
        _info._operations.push_back(OperationInfo {
            std::move(name), [method](Component& target, const Json& argument, LoadContext& ctx) {
                Ref<Owner> self(&static_cast<Owner&>(static_cast<T&>(target)));
                auto held = BoundArgument<Arg>::Read(argument, ctx);
                return std::function<void()>(
                    [self, method, held] { (self.Require().*method)(BoundArgument<Arg>::Pass(held)); });
            } });
        return *this;
    }

private:
    ClassInfo& _info;
};

} // namespace engine

// ClassTable::Inherit looks the base up in the registry.
#include "platform/scene/ClassRegistry.h"
