#pragma once

#include "platform/scene/JsonFwd.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Node;
class Scene;
class Template;

// Builds nodes, components, scene fields and control bindings from a scene description:
//
//   { "settings": { "fixedTimeStep": 0.02, "targetFrameRate": 60 },
//     "templates": { "Page": <node> , ... },
//     "nodes": [ <node>, ... ] }
//
//   <node> = { "name": "Canvas", "active": true,
//              "rect": { "anchorMin": [x, y], "anchorMax": [x, y], "stretch": true, "pivot": [x, y],
//                        "position": [x, y], "size": [w, h], "scale": [x, y, z], "rotation": degrees },
//              "components": [ { "class": "Image", "<field>": value, ... } ],
//              "children": [ <node>, ... ] }
//
// Paths in field values are relative to the top of what is being built (the scene root, or
// the template's top node), or absolute from the scene root when they start with '/'.
// Every component is created before any field is read, so a field may name any node of the
// same description. Any error throws SceneError naming the file, the node path and the field.
class SceneLoader {
public:
    static void LoadFile(Scene& scene, const std::filesystem::path& file);
    // `fileName` is how errors name the description.
    static void Load(Scene& scene, const Json& description, const std::string& fileName);

    // A detached copy of the template, fields read and references pointing into the copy;
    // no step has run on it yet.
    static std::unique_ptr<Node> BuildTemplate(Scene& scene, const Template& prefab);
};

} // namespace engine
