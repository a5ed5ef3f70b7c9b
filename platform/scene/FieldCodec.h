#pragma once

#include "platform/core/Math.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/FieldCodecFwd.h"
#include "platform/scene/Json.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Node.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// FieldCodec<V> (platform/scene/FieldCodecFwd.h) is specialised below for every type a
// component may expose.

Json WriteColor(Color c);
// A colour as "#rrggbb", "#rrggbbaa", [r, g, b, a] or "@role", a role of the scene's palette
// in use (platform/scene/ColorRoles.h).
Color ReadColor(const Json& value, const LoadContext& context);
std::string ComponentPath(const Component* component);
// Reads a list of control bindings and adds one handler per binding to the event.
void ReadBindings(const Json& value, LoadContext& context,
                  const std::function<void(std::string, std::function<void()>)>& add);

// A number the field's type holds: an integer field takes none past its range (the JSON
// library's conversion would wrap it, or for a fraction be undefined), a float field none
// past a float's (it would turn to infinity).
template <class V> V ReadNumber(const Json& value, const LoadContext& context) {
    if (!value.is_number())
        context.Fail("expected a number, found " + value.dump());
    using Limits = std::numeric_limits<V>;
    if constexpr (std::is_integral_v<V>) {
        bool inRange = false;
        if (value.is_number_unsigned())
            inRange = std::in_range<V>(value.get<std::uint64_t>());
        else if (value.is_number_integer())
            inRange = std::in_range<V>(value.get<std::int64_t>());
        else
            inRange = value.get<double>() >= static_cast<double>(Limits::min()) &&
                      value.get<double>() < static_cast<double>(Limits::max()) + 1.0;
        if (!inRange)
            context.Fail("expected a number from " + std::to_string(Limits::min()) + " to " +
                         std::to_string(Limits::max()) + ", found " + value.dump());
    } else if constexpr (std::is_floating_point_v<V> && sizeof(V) < sizeof(double)) {
        if (std::abs(value.get<double>()) > static_cast<double>(Limits::max()))
            context.Fail("expected a number within +-3.4e38, found " + value.dump());
    }
    return value.get<V>();
}

template <> struct FieldCodec<bool> {
    static void Read(const Json& v, bool& out, LoadContext& c) {
        if (!v.is_boolean())
            c.Fail("expected true or false, found " + v.dump());
        out = v.get<bool>();
    }
    static Json Write(const bool& v, const AssetLibrary*) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(const Json& v, V& out, LoadContext& c) { out = ReadNumber<V>(v, c); }
    static Json Write(const V& v, const AssetLibrary*) { return v; }
};

// Enumerations are written as their numeric values, as the catalogue indices are. A value
// past the enumeration's last is broken content, not a value to cast: so every enumeration a
// component exposes declares its last one where it is declared, as a friend the reader finds
// by argument-dependent lookup:
//     enum class Direction { Horizontal = 0, Vertical = 1 };
//     friend constexpr Direction LastOf(Direction) { return Direction::Vertical; }
// The values run from 0 to that one.
template <class V> struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void Read(const Json& v, V& out, LoadContext& c) {
        static_assert(
            requires { LastOf(V {}); }, "an enumeration field needs LastOf(E) beside its declaration");
        constexpr int last = static_cast<int>(LastOf(V {}));
        int value = ReadNumber<int>(v, c);
        if (value < 0 || value > last)
            c.Fail("expected a number from 0 to " + std::to_string(last) + ", found " + v.dump());
        out = static_cast<V>(value);
    }
    static Json Write(const V& v, const AssetLibrary*) { return static_cast<int>(v); }
};

template <> struct FieldCodec<std::string> {
    static void Read(const Json& v, std::string& out, LoadContext& c) {
        if (!v.is_string())
            c.Fail("expected a string, found " + v.dump());
        out = v.get<std::string>();
    }
    static Json Write(const std::string& v, const AssetLibrary*) { return v; }
};

template <> struct FieldCodec<Vec2> {
    static void Read(const Json& v, Vec2& out, LoadContext& c) {
        if (!v.is_array() || v.size() != 2)
            c.Fail("expected [x, y], found " + v.dump());
        out = { ReadNumber<float>(v[0], c), ReadNumber<float>(v[1], c) };
    }
    static Json Write(const Vec2& v, const AssetLibrary*) { return Json::array({ v.x, v.y }); }
};

template <> struct FieldCodec<Vec3> {
    static void Read(const Json& v, Vec3& out, LoadContext& c) {
        if (!v.is_array() || v.size() != 3)
            c.Fail("expected [x, y, z], found " + v.dump());
        out = { ReadNumber<float>(v[0], c), ReadNumber<float>(v[1], c), ReadNumber<float>(v[2], c) };
    }
    static Json Write(const Vec3& v, const AssetLibrary*) { return Json::array({ v.x, v.y, v.z }); }
};

// A rotation is [x, y, z, w], the quaternion's own components.
template <> struct FieldCodec<Quat> {
    static void Read(const Json& v, Quat& out, LoadContext& c) {
        if (!v.is_array() || v.size() != 4)
            c.Fail("expected [x, y, z, w], found " + v.dump());
        out = { ReadNumber<float>(v[0], c), ReadNumber<float>(v[1], c), ReadNumber<float>(v[2], c),
                ReadNumber<float>(v[3], c) };
    }
    static Json Write(const Quat& v, const AssetLibrary*) { return Json::array({ v.x, v.y, v.z, v.w }); }
};

// A colour is "#rrggbb", "#rrggbbaa" or [r, g, b, a] with channels in [0, 1].
template <> struct FieldCodec<Color> {
    static void Read(const Json& v, Color& out, LoadContext& c) { out = ReadColor(v, c); }
    static Json Write(const Color& v, const AssetLibrary*) { return WriteColor(v); }
};

template <> struct FieldCodec<Ref<Node>> {
    static void Read(const Json& v, Ref<Node>& out, LoadContext& c) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string())
            c.Fail("expected a node path, found " + v.dump());
        out = &c.ResolveNode(v.get<std::string>());
    }
    static Json Write(const Ref<Node>& v, const AssetLibrary*) { return v ? Json(v->Path()) : Json(nullptr); }
};

template <class T> struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const Json& v, Ref<T>& out, LoadContext& c) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string())
            c.Fail("expected a component reference \"path:Class\", found " + v.dump());
        Component& found = c.ResolveComponent(v.get<std::string>());
        auto* typed = dynamic_cast<T*>(&found);
        if (!typed)
            c.Fail("'" + v.get<std::string>() + "' is a " + found.ClassName() +
                   ", not the class this field holds");
        out = typed;
    }
    static Json Write(const Ref<T>& v, const AssetLibrary*) {
        return v ? Json(ComponentPath(v.Get())) : Json(nullptr);
    }
};

// Assets (pictures, clips) by content path.
template <class T> struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const Json& v, std::shared_ptr<T>& out, LoadContext& c) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string())
            c.Fail("expected a content path, found " + v.dump());
        try {
            out = c.Assets().template Get<T>(v.get<std::string>());
        } catch (const std::exception& error) {
            c.Fail(error.what());
        }
    }
    static Json Write(const std::shared_ptr<T>& v, const AssetLibrary* assets) {
        if (!v)
            return nullptr;
        return assets ? Json(assets->PathOf(v.get())) : Json("<asset>");
    }
};

// A template field must be given: the components that hold one copy it when they start, and
// a copy of nothing has no sound fallback.
template <> struct FieldCodec<TemplateRef> {
    static constexpr bool Required = true;
    static void Read(const Json& v, TemplateRef& out, LoadContext& c) {
        if (!v.is_string())
            c.Fail("expected a template name, found " + v.dump());
        out = TemplateRef(&c.ResolveTemplate(v.get<std::string>()));
    }
    static Json Write(const TemplateRef& v, const AssetLibrary*) {
        return v ? Json(v.Get()->Name()) : Json(nullptr);
    }
};

// Lists and fixed-size arrays alike: the description's list replaces the constructed one.
template <class V> struct FieldCodec<std::vector<V>> {
    static void Read(const Json& v, std::vector<V>& out, LoadContext& c) {
        if (!v.is_array())
            c.Fail("expected a list, found " + v.dump());
        std::vector<V> values(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            FieldCodec<V>::Read(v[i], values[i], c);
        out = std::move(values);
    }
    static Json Write(const std::vector<V>& v, const AssetLibrary* assets) {
        Json list = Json::array();
        for (const auto& item : v)
            list.push_back(FieldCodec<V>::Write(item, assets));
        return list;
    }
};

// Control bindings: [{"target": "path:Class", "operation": "Name", "argument": value}, ...].
template <class... Args> struct FieldCodec<Event<Args...>> {
    static void Read(const Json& v, Event<Args...>& out, LoadContext& c) {
        ReadBindings(v, c, [&out](std::string description, std::function<void()> call) {
            out.AddBinding(std::move(description), [call = std::move(call)](Args...) { call(); });
        });
    }
    static Json Write(const Event<Args...>& v, const AssetLibrary*) { return v.Bindings(); }
};

} // namespace engine
