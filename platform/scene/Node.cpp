/*
 * Keeps the scene tree, in which a node owns its children and components through unique_ptr and
 * points back to its parent. Changes to the tree are passed on to the scene, which registers
 * components and activates or deactivates subtrees. A node counts as active only when its chain of
 * parents reaches the scene root through active nodes.
 */
#include "platform/scene/Node.h"

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace engine {

Node::Node(Scene& scene, std::string name)
    : _scene(scene), _sceneAlive(scene.AliveToken()), _name(std::move(name)) {}

Node::~Node() {
    // Children first, then this node's components leave the scene's lists, so no list
    // ever holds a pointer to freed memory. A scene already gone took its lists with it.
    _children.clear();
    // Checked before _scene is touched, as the reference may outlast the scene it names.
    if (!*_sceneAlive)
        return;
    for (auto& component : _components)
        _scene.Unregister(*component);
}

Scene& Node::GetScene() const {
    // Path() reads only names and parents, so the message can be built without the scene.
    if (!*_sceneAlive)
        throw std::logic_error("the scene of node " + Path() + " is gone");
    return _scene;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("child index " + std::to_string(index) + " of " + Path() + " (" +
                                std::to_string(ChildCount()) + " children)");
    return *_children[static_cast<std::size_t>(index)];
}

// A node without a parent gives 0, the same as a first child.
int Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

Node& Node::AddChild(std::string name) { return AttachChild(GetScene().CreateNode(std::move(name))); }

// The checks run before the pointer is moved, so after one of these exceptions the caller still
// owns the child.
Node& Node::AttachChild(std::unique_ptr<Node>&& child) {
    if (child->_parent)
        throw std::logic_error("node " + child->Path() + " already has a parent");
    if (&child->GetScene() != &GetScene())
        throw std::logic_error("node " + child->Path() + " belongs to another scene than " + Path());
    // The walk starts at this node, so attaching a node to itself is refused too; either case
    // would make a ring of owners that nothing frees.
    for (const Node* above = this; above; above = above->_parent) {
        if (above == child.get())
            throw std::logic_error("node " + child->Path() + " cannot go under " + Path() +
                                   ", which lies inside it");
    }
    Node& attached = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    GetScene().GeometryChanged();
    if (attached.ActiveInScene())
        GetScene().ActivateTree(attached);
    return attached;
}

// The caller receives ownership, and dropping the result destroys the node with its subtree. A
// node without a parent gives null.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (!_parent)
        return nullptr;
    auto& siblings = _parent->_children;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    _parent = nullptr;
    GetScene().GeometryChanged();
    return self;
}

bool Node::ActiveInScene() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_active)
            return false;
        // Alive() is asked of the node the call was made on, not of the root the walk has reached.
        if (node->_isSceneRoot)
            return Alive();
    }
    return false;
}

void Node::SetActive(bool active) {
    if (_active == active)
        return;
    // The state is compared before and after because the flag alone does not decide it: under an
    // inactive parent both are false, and the scene is told only of the change.
    bool wasActive = ActiveInScene();
    _active = active;
    SceneChanges::Note();
    bool isActive = ActiveInScene();
    if (!wasActive && isActive)
        GetScene().ActivateTree(*this);
    else if (wasActive && !isActive)
        GetScene().DeactivateTree(*this);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    _components.push_back(std::move(component));
    SceneChanges::Note();
    // Owner, class and registration come before enabling; on an inactive node the component is
    // registered but not enabled here.
    AttachComponent(added);
    if (ActiveInScene())
        GetScene().EnableComponent(added);
    return added;
}

void Node::AttachComponent(Component& component) {
    component._owner = this;
    // Components made in code get their class table too, so dumps and bindings see them.
    if (!component._class)
        component._class = ClassRegistry::Instance().Find(typeid(component));
    GetScene().Register(component);
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    for (auto& component : _components)
        component->MarkDestroyed();
    for (auto& child : _children)
        child->MarkTreeDestroyed();
}

std::string Node::Path() const {
    // Measured first and written once: a binding's description names its target's path,
    // thousands of times while the book is built.
    std::size_t length = 0;
    for (const Node* node = this; node && !node->_isSceneRoot; node = node->_parent)
        length += 1 + node->_name.size();
    // For "Bc" under "A" under the root, the length is 3 + 2 = 5. The string starts as five
    // slashes, "Bc" is written at 3, then "A" at 1, giving "/A/Bc". The scene root itself gives an
    // empty path.
    std::string path(length, '/');
    std::size_t end = length;
    for (const Node* node = this; node && !node->_isSceneRoot; node = node->_parent) {
        end -= node->_name.size();
        node->_name.copy(path.data() + end, node->_name.size());
        --end;
    }
    return path;
}

// An empty path returns this node, ".." climbs one parent and fails above the top, and among
// siblings of one name the first is taken.
Node* Node::Find(std::string_view relativePath) {
    Node* node = this;
    while (!relativePath.empty()) {
        std::size_t slash = relativePath.find('/');
        std::string_view part = relativePath.substr(0, slash);
        // The last part has no slash, and npos + 1 wraps to 0, so without this case the same part
        // would be searched for again.
        relativePath = slash == std::string_view::npos ? std::string_view {} : relativePath.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            node = node->_parent;
        } else {
            auto found = std::find_if(node->_children.begin(), node->_children.end(),
                                      [part](const auto& child) { return child->_name == part; });
            node = found == node->_children.end() ? nullptr : found->get();
        }
        if (!node)
            return nullptr;
    }
    return node;
}

} // namespace engine
