#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/JsonFwd.h"

#include <functional>
#include <vector>

namespace engine {

class AssetLibrary;
class Scene;

// The scene as JSON, for end-to-end checks: the settings the steps read (target frame
// rate, fixed time step, Android behaviour), then every node (path, own and scene active
// flags, screen rectangle in reference units from the top-left corner, and its layout
// rectangle as set: anchors, pivot, anchored position, size and size delta, local position,
// scale and rotation) with its components, each with every registered field and, for the
// classes that add one, its live state ("state").
class SceneDump {
public:
    // Adds the live state of components that are a T (derived classes included).
    template <class T> static void AddLiveState(std::function<void(const T&, Json&)> write) {
        Writers().push_back([write = std::move(write)](const Component& component, Json& state) {
            if (const auto* typed = dynamic_cast<const T*>(&component))
                write(*typed, state);
        });
    }

    static Json Dump(Scene& scene, const AssetLibrary* assets);

private:
    using Writer = std::function<void(const Component&, Json&)>;
    static std::vector<Writer>& Writers();
};

} // namespace engine
