#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <string>

namespace engine {

class Node;
class Scene;
class ClassInfo;

// A behaviour attached to a node. The engine calls its steps (the On* methods) at fixed
// moments; a derived component overrides the steps it needs. The order in which steps
// reach a tree is the scene runtime's (Node and Scene), never a component's.
class Component : public Object {
public:
    ~Component() override = default;

    Node& Owner() const { return *_owner; }
    Scene& GetScene() const;
    // The registered class this component was created as (null for unregistered test classes).
    const ClassInfo* Class() const { return _class; }
    std::string ClassName() const;

    // True while the node is active in the scene and the enable step has run.
    bool IsEnabled() const { return _enabled; }
    bool IsCreated() const { return _created; }
    bool IsStarted() const { return _started; }

    // Another component on the same node (the first that is a T), or nullptr.
    template <class T> T* GetComponent() const;

protected:
    Component() = default;

    // Once, when the node is first active in the scene.
    virtual void OnCreate() {}
    // Right after creation, and every time the node becomes active in the scene again.
    virtual void OnEnable() {}
    // Once, before the first frame step.
    virtual void OnStart() {}
    // The default frame and fixed steps do nothing and say so: the scene stops calling them
    // on a component whose class has none of its own (so an override never calls them).
    virtual void OnFrame() { _noFrameStep = true; }
    virtual void OnFixedStep() { _noFixedStep = true; }
    // `paused` is true when the app goes to the background, false when it comes back.
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppQuit() {}
    // When the node stops being active in the scene, and before it is destroyed.
    virtual void OnDisable() {}

private:
    friend class Node;
    friend class Scene;
    friend class ClassInfo;

    Node* _owner { nullptr };
    const ClassInfo* _class { nullptr };
    bool _created { false };
    bool _enabled { false };
    bool _started { false };
    bool _startQueued { false };
    bool _registered { false };
    bool _noFrameStep { false };
    bool _noFixedStep { false };
    // Where the scene keeps this component in its list of all and in its class's list.
    std::size_t _sceneSlot { 0 };
    std::size_t _classSlot { 0 };
};

} // namespace engine
