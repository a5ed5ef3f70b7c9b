#pragma once

#include <string>
#include <string_view>

namespace engine {

class AssetLibrary;
class Component;
class Node;
class Scene;
class Template;

// What a field reader needs while a description is loaded: where references point
// (paths are relative to the top of the description being loaded, or absolute from the
// scene root when they start with '/'), the templates and assets, and the place being
// read, so that every error names the file, the node path and the field.
class LoadContext {
public:
    LoadContext(Scene& scene, std::string file) : _scene(scene), _file(std::move(file)) {}

    Scene& GetScene() const { return _scene; }
    const std::string& File() const { return _file; }

    // Copied into buffers kept from one place to the next: a field is set thousands of
    // times while a book's pages are built.
    void SetPlace(Node* descriptionRoot, std::string_view nodePath, std::string_view field);
    // As SetPlace without a copy, for names kept in a plan: both strings must stay as they
    // are until the next place is set.
    void SetKeptPlace(Node* descriptionRoot, const std::string& nodePath, const std::string& field) {
        _descriptionRoot = descriptionRoot;
        _nodePath = nodePath;
        _field = field;
    }
    void SetField(std::string field) {
        _fieldBuffer = std::move(field);
        _field = _fieldBuffer;
    }

    // Throws SceneError unless the path names a node.
    Node& ResolveNode(std::string_view path) const;
    // "path" or "path:ClassName"; the first component on that node that is of that class or
    // derives from it (any, without a name).
    Component& ResolveComponent(std::string_view reference) const;
    const Template& ResolveTemplate(std::string_view name) const;
    AssetLibrary& Assets() const;

    // Throws SceneError with the file, node path and field in front of `what`.
    [[noreturn]] void Fail(std::string_view what) const;
    std::string Where() const;

private:
    Scene& _scene;
    std::string _file;
    Node* _descriptionRoot { nullptr };
    // The place errors name, in the buffers below or in a plan's strings.
    std::string_view _nodePath;
    std::string_view _field;
    std::string _nodePathBuffer;
    std::string _fieldBuffer;
};

} // namespace engine
