#pragma once

#include "platform/scene/Node.h"

#include <stdexcept>
#include <string>

// The component T on the child `name` of `node`, looked up by name rather than by position;
// a missing child or component is a logic error that names the node, the child and the class.
template <class T> T& ComponentOfChild(engine::Node& node, const std::string& name, const char* className) {
    engine::Node* child = node.Find(name);
    if (!child)
        throw std::logic_error(node.Path() + " has no child \"" + name + "\" (with a " + className + ")");
    T* found = child->GetComponent<T>();
    if (!found)
        throw std::logic_error(child->Path() + " has no " + className);
    return *found;
}
