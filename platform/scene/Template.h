#pragma once

#include "platform/scene/Json.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>

namespace engine {

struct NodePlan;

// A node tree described in the scene description, instantiated by Scene::Instantiate.
class Template {
public:
    Template(std::string name, std::string file, Json description)
        : _name(std::move(name)), _file(std::move(file)), _description(std::move(description)) {}

    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    const Json& Description() const { return _description; }

    // The description as the loader checked it at the first copy, kept for the next ones:
    // it follows from the description alone, which never changes.
    const NodePlan* Plan() const { return _plan.get(); }
    void KeepPlan(std::shared_ptr<const NodePlan> plan) const { _plan = std::move(plan); }

private:
    std::string _name;
    std::string _file;
    Json _description;
    mutable std::shared_ptr<const NodePlan> _plan;
};

// A scene field that names a template; templates live as long as the scene.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const Template* prefab) : _template(prefab) {}

    const Template* Get() const { return _template; }
    explicit operator bool() const { return _template != nullptr; }
    // Throws MissingReference when no template is set (a component made in code).
    const Template& operator*() const {
        if (!_template)
            throw MissingReference("reference to no template");
        return *_template;
    }

private:
    const Template* _template { nullptr };
};

} // namespace engine
