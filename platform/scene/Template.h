#pragma once

#include "platform/scene/Json.h"

#include <string>

namespace engine {

// A node tree described in the scene description, instantiated by Scene::Instantiate.
class Template {
public:
    Template(std::string name, std::string file, Json description)
        : _name(std::move(name)), _file(std::move(file)), _description(std::move(description)) {}

    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    const Json& Description() const { return _description; }

private:
    std::string _name;
    std::string _file;
    Json _description;
};

// A scene field that names a template; templates live as long as the scene.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const Template* prefab) : _template(prefab) {}

    const Template* Get() const { return _template; }
    explicit operator bool() const { return _template != nullptr; }
    const Template& operator*() const { return *_template; }

private:
    const Template* _template { nullptr };
};

} // namespace engine
