/*
 * Turns the references in a scene description into live nodes, components, templates and the asset
 * library. SetPlace records what is being read, and a lookup that finds nothing goes through Fail,
 * which throws with that place in front. The place must therefore be set before the lookups it is
 * to name.
 */
#include "platform/scene/LoadContext.h"
#include "platform/storage/InputExcerpt.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"

namespace engine {

void LoadContext::SetPlace(Node* descriptionRoot, std::string_view nodePath, std::string_view field) {
    _descriptionRoot = descriptionRoot;
    _nodePathBuffer.assign(nodePath);
    _fieldBuffer.assign(field);
    // The views are taken after both assigns, since an assign may move a buffer's characters.
    _nodePath = _nodePathBuffer;
    _field = _fieldBuffer;
}

std::string LoadContext::Where() const {
    // Node names and field names come from the description too.
    std::string where = _file + ": " + (_nodePath.empty() ? "/" : Excerpt(_nodePath));
    if (!_field.empty())
        where += ": " + Excerpt(_field);
    return where;
}

void LoadContext::Fail(std::string_view what) const { throw SceneError(Where() + ": " + std::string(what)); }

// "/A/B" is searched as "A/B" from the scene root, "/" gives the root itself, and an empty path
// gives the description's top node. A relative path with no description root set fails like a
// missing node.
Node& LoadContext::ResolveNode(std::string_view path) const {
    Node* node = nullptr;
    if (path.starts_with('/'))
        node = _scene.Root().Find(path.substr(1));
    else if (_descriptionRoot)
        node = _descriptionRoot->Find(path);
    if (!node)
        Fail("no node at path '" + Excerpt(path) + "'");
    return *node;
}

namespace {
// As component.ClassName() == name, without making the name of a registered class.
bool SameClassName(const Component& component, std::string_view name) {
    if (const ClassInfo* info = component.Class())
        return info->Name() == name;
    return component.ClassName() == name;
}
} // namespace

// The last colon splits the reference: "A/B:C" gives path "A/B" and class "C", while ":C" looks on
// the description's top node.
Component& LoadContext::ResolveComponent(std::string_view reference) const {
    std::size_t colon = reference.rfind(':');
    std::string_view path = colon == std::string_view::npos ? reference : reference.substr(0, colon);
    std::string_view className =
        colon == std::string_view::npos ? std::string_view {} : reference.substr(colon + 1);
    Node& node = ResolveNode(path);
    // As GetComponent<T> in code: a class named matches its derived classes too. The named
    // class is looked up only past a component of another name.
    const ClassInfo* named = nullptr;
    // Kept apart from `named`, so that a class name the registry does not know is looked up once,
    // not again for each component.
    bool lookedUp = false;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        // Component order decides: a derived class that comes earlier wins over an exact match
        // further on.
        if (className.empty() || SameClassName(component, className))
            return component;
        if (!lookedUp) {
            named = ClassRegistry::Instance().Find(className);
            lookedUp = true;
        }
        if (named && named->IsInstance(component))
            return component;
    }
    Fail("node '" + Excerpt(path) + "' has no component" +
         (className.empty() ? std::string() : " of class " + Excerpt(className)));
}

const Template& LoadContext::ResolveTemplate(std::string_view name) const {
    const Template* found = _scene.FindTemplate(name);
    if (!found)
        Fail("no template named '" + Excerpt(name) + "'");
    return *found;
}

AssetLibrary& LoadContext::Assets() const {
    if (!_scene.Assets())
        Fail("this scene has no asset library to load content from");
    return *_scene.Assets();
}

} // namespace engine
