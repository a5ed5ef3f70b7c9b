#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A scene object: a name, a parent, ordered children, its own active flag, a layout
// rectangle and ordered components. A node is active in the scene when it and all its
// ancestors are active and its tree hangs under the scene's root.
class Node : public Object {
public:
    Node(Scene& scene, std::string name);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Throws std::logic_error when the scene is gone (a detached tree kept past its scene).
    Scene& GetScene() const;

    Node* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws std::out_of_range for an index outside the children.
    Node& Child(int index) const;
    int SiblingIndex() const;

    // Creates a new child at the end; it is active by default.
    Node& AddChild(std::string name);
    // Hangs a detached tree under this node; creation and enable steps run inside the
    // call when the tree is now active in the scene. Throws std::logic_error, leaving
    // `child` with the caller, when the tree has a parent, belongs to another scene, or
    // holds this node (the tree would own itself).
    Node& AttachChild(std::unique_ptr<Node>&& child);

    bool ActiveSelf() const { return _active; }
    bool ActiveInScene() const;
    // Activation runs creation and enable steps, parent before children; deactivation
    // runs disable steps, children before parent.
    void SetActive(bool active);

    RectTransform& Rect() { return _rect; }
    const RectTransform& Rect() const { return _rect; }

    // Adds a component; when the node is active in the scene its creation and enable
    // steps run before this returns.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);
    // Room for this many components and children, for a builder that knows how many come.
    void Reserve(std::size_t components, std::size_t children) {
        _components.reserve(components);
        _children.reserve(children);
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(static_cast<std::size_t>(index)); }
    template <class T> T* GetComponent() const;

    // "/A/B/C" from the scene root, or from the top of a detached tree.
    std::string Path() const;
    // A node below this one by a relative path ("B/C"; "." or "" is this node), or nullptr.
    Node* Find(std::string_view relativePath);

private:
    friend class Scene;

    void AttachComponent(Component& component);
    void MarkTreeDestroyed();
    std::unique_ptr<Node> DetachFromParent();

    Scene& _scene;
    // False once the scene is gone: a tree that outlives it must not reach its lists.
    std::shared_ptr<const bool> _sceneAlive;
    std::string _name;
    Node* _parent { nullptr };
    bool _active { true };
    bool _isSceneRoot { false };
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _rect { *this };
};

template <class T, class... Args> T& Node::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::move(component));
    return ref;
}

template <class T> T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return _owner->GetComponent<T>(); }

} // namespace engine
