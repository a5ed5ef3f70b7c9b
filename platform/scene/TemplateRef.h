#pragma once

#include "platform/scene/Ref.h"

namespace engine {

class Template;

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
