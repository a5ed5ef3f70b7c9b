#pragma once

#include "platform/core/Math.h"
#include "platform/scene/JsonFwd.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClassInfo;
class LoadContext;
struct FieldInfo;

// A component of a node description, checked: its class found, each field's description
// matched with the field it sets, and the place errors in that field name.
struct ComponentPlan {
    const ClassInfo* info { nullptr };
    struct Field {
        const FieldInfo* info;
        const Json* value;
        std::string place;
    };
    std::vector<Field> fields;
};

// A node description checked once for what does not change from one copy to the next
// (its keys, name, classes and field names), so that a template copied a hundred times is
// looked through once; each copy then reads only the values. Points into the description,
// which must outlive it.
struct NodePlan {
    std::string name;
    std::string path;
    const Json* active { nullptr };
    const Json* rect { nullptr };
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;

    // The node's own values, read from `active` and `rect` once (SceneLoader): they follow
    // from the description alone, and every copy starts from a new node's defaults.
    struct RectValues {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 position;
        Vec2 size;
        Vec3 scale;
        Quat rotation;
    };
    std::optional<bool> activeValue;
    std::optional<RectValues> rectValues;

    // Throws SceneError as the loader does, naming the node path and the field.
    static NodePlan Make(const Json& description, const std::string& parentPath, LoadContext& context);
};

// Fails on the first key of `object` that is not in `allowed`. The lists are a handful of
// names: a look through them costs less than building a set for every object.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, LoadContext& context,
               const char* what);

} // namespace engine
