#pragma once

#include "platform/core/Math.h"
#include "platform/scene/JsonFwd.h"

namespace engine {

class AssetLibrary;
class Component;
class LoadContext;

// How a scene field of type V is read from a description and written to a dump
// (platform/scene/FieldCodec.h, which a file that reads or writes fields includes). A
// header that declares a codec for its own type, or a class table, names the template here.
template <class V, class Enable = void> struct FieldCodec;

// Whether a description must give the field: the codec says so with `Required = true`;
// fields are optional otherwise and keep the value the component was constructed with.
template <class V> constexpr bool FieldRequired() {
    if constexpr (requires { FieldCodec<V>::Required; })
        return FieldCodec<V>::Required;
    else
        return false;
}

// As ReadColor, for a component's own colour field: one read from a role stays bound to it,
// so that another palette repaints it.
void ReadColorField(const Json& value, Color& field, Component& owner, LoadContext& context);

} // namespace engine
