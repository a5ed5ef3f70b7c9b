#pragma once

#include "platform/scene/Json.h"
#include "platform/scene/TemplateRef.h"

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

} // namespace engine
