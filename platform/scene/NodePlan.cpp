/*
 * Turns a JSON node description into a tree of plans, stopping at the first unknown key, class or
 * field or missing part. Make checks one node, hands its component entries to PlanComponent and
 * calls itself for the children, passing its own path down. The plan keeps pointers into the JSON
 * for the values, whose types are not looked at here. The functions share one LoadContext, whose
 * current place is what an error names, so the place has to be right before a check fails.
 */
#include "platform/scene/NodePlan.h"
#include "platform/scene/Json.h"
#include "platform/storage/InputExcerpt.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/LoadContext.h"

#include <algorithm>

namespace engine {

void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, LoadContext& context,
               const char* what) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            context.Fail("unknown key '" + Excerpt(key) + "' in " + what);
    }
}

namespace {

// The code relies on Fail throwing: what follows a failed check, such as the use of `info`, does
// not test again.
ComponentPlan PlanComponent(const Json& entry, const std::string& path, LoadContext& context) {
    context.SetField("components");
    // The order matters: reading a missing key through a const Json is undefined, so `contains`
    // must come before the subscript.
    if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string())
        context.Fail("a component needs a \"class\" string, found " + Excerpt(entry.dump()));
    const std::string& className = entry["class"].get_ref<const std::string&>();
    const ClassInfo* info = ClassRegistry::Instance().Find(className);
    if (!info)
        context.Fail("unknown class '" + Excerpt(className) +
                     "' (known: " + ClassRegistry::Instance().Names() + ")");
    ComponentPlan plan;
    plan.info = info;
    for (const auto& [key, value] : entry.items()) {
        if (key == "class")
            continue;
        // For class "Label" and key "text" this is "Label.text"; it is kept in the plan so that a
        // later error in the value can name the field.
        std::string place = info->Name() + "." + key;
        const FieldInfo* field = info->FindField(key);
        if (!field) {
            context.SetPlace(nullptr, path, place);
            context.Fail("unknown field (fields of " + info->Name() + ": " + info->FieldNames() + ")");
        }
        plan.fields.push_back({ field, &value, std::move(place) });
    }
    for (const FieldInfo& field : info->Fields()) {
        // Only presence counts: a required field given as null passes here.
        if (field.required && !entry.contains(field.name)) {
            context.SetPlace(nullptr, path, info->Name() + "." + field.name);
            context.Fail("must be given, found nothing");
        }
    }
    // Drops the "components" field set above, so that a later error in the node is not blamed on
    // it.
    context.SetPlace(nullptr, path, "");
    return plan;
}

} // namespace

NodePlan NodePlan::Make(const Json& description, const std::string& parentPath, LoadContext& context) {
    // Until the name is known, errors can only be placed at the parent.
    context.SetPlace(nullptr, parentPath, "");
    if (!description.is_object())
        context.Fail("expected a node object, found " + Excerpt(description.dump()));
    if (!description.contains("name") || !description["name"].is_string())
        context.Fail("a node needs a \"name\" string");
    NodePlan plan;
    plan.name = description["name"].get<std::string>();
    // An empty parent path and "Menu" give "/Menu"; its child "Title" then gets "/Menu/Title".
    plan.path = parentPath + "/" + plan.name;
    context.SetPlace(nullptr, plan.path, "");
    CheckKeys(description, { "name", "active", "rect", "components", "children" }, context, "node");
    if (auto found = description.find("active"); found != description.end())
        plan.active = &*found;
    if (auto found = description.find("rect"); found != description.end())
        plan.rect = &*found;
    if (auto found = description.find("components"); found != description.end()) {
        if (!found->is_array())
            context.Fail("expected \"components\" to be a list");
        for (const Json& entry : *found)
            plan.components.push_back(PlanComponent(entry, plan.path, context));
    }
    if (auto found = description.find("children"); found != description.end()) {
        if (!found->is_array())
            context.Fail("expected \"children\" to be a list");
        for (const Json& child : *found)
            plan.children.push_back(Make(child, plan.path, context));
    }
    return plan;
}

} // namespace engine
