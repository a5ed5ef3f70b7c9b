/*
 * Keeps the scene's components in one list by registration and in lists by class, and runs their
 * steps from there. Activation walks create and enable components and queue them for their start
 * step; fixed and frame steps reach only components that are both enabled and started. Removal
 * during a frame never shifts a list: slots go null or hold a dead component, and destroyed trees
 * wait in the graveyard. EndFrame closes the gaps and frees that memory, so it must run outside
 * any walk or step.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Guard.h"
#include "platform/scene/SceneChanges.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Template.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <typeinfo>
#include <unordered_set>

namespace engine {

// Relaxed order is enough: the numbers only have to differ, and no other data is published through
// them.
std::size_t Scene::NextContextIndex() {
    static std::atomic<std::size_t> next { 0 };
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The flag makes Destroy refuse the root.
Scene::Scene() : _root(std::make_unique<Node>(*this, "")) { _root->_isSceneRoot = true; }

// The nodes go while the lists and the liveness token still stand, so that they can leave the
// lists; only then does the token turn false for trees kept elsewhere.
Scene::~Scene() {
    _root.reset();
    _graveyard.clear();
    *_alive = false;
}

// Gives the component its two slot numbers, which let Unregister clear its entries without a
// search. With three entries in the list, the new one gets slot 3. A second call changes nothing.
void Scene::Register(Component& component) {
    if (component._registered)
        return;
    component._registered = true;
    ++_registeredCount;
    component._sceneSlot = _components.size();
    _components.push_back(&component);
    // Pushed together with the component, since both vectors are read with the same index.
    _stepsToSkip.push_back(StepsToSkip(component));
    std::vector<Component*>& list = ClassList(component);
    component._classSlot = list.size();
    list.push_back(&component);
}

// Finds the list through the class's ordinal, growing the table when needed: ordinal 5 in a table
// of 3 makes it 6 long. The table may hold pointers into _byClass because an unordered_map keeps
// its elements in place when it rehashes; erasing an entry there would leave a dangling pointer
// here.
std::vector<Component*>& Scene::ClassList(const Component& component) {
    // A component's class table is that of its own type (ClassInfo::Create, AttachComponent).
    const ClassInfo* info = component._class;
    if (!info || info->Ordinal() == ClassInfo::NoOrdinal)
        return _byClass[typeid(component)];
    if (info->Ordinal() >= _classListByOrdinal.size())
        _classListByOrdinal.resize(info->Ordinal() + 1, nullptr);
    std::vector<Component*>*& list = _classListByOrdinal[info->Ordinal()];
    if (!list)
        list = &_byClass[info->Type()];
    return *list;
}

// Only nulls the entries, so a walk in progress keeps its index. The skip bits stay, as walks test
// for null first.
void Scene::Unregister(Component& component) {
    if (!component._registered)
        return;
    component._registered = false;
    --_registeredCount;
    _components[component._sceneSlot] = nullptr;
    ClassList(component)[component._classSlot] = nullptr;
    _needsCompaction = true;
}

// Runs one step so that, while failures are collected, an exception becomes a line such as
// "Label.OnEnable on /Menu/Title" and the caller carries on. The text is built only after a
// failure in that mode, since Path() walks the tree.
template <class Step> void Scene::RunStep(Component& component, Step&& step, const char* name) {
    auto describe = [&] { return component.ClassName() + "." + name + " on " + component.Owner().Path(); };
    if (!_collectStepFailures) {
        Guarded(std::forward<Step>(step), describe);
        return;
    }
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& error) {
        _stepFailures.push_back(describe() + ": " + error.what());
    } catch (...) {
        _stepFailures.push_back(describe() + ": unknown error");
    }
}

void Scene::EnableComponent(Component& component) {
    if (component._enabled || !component.Alive())
        return;
    if (!component._created) {
        // Set before the call, so a creation step that fails or re-enters this method is not run a
        // second time.
        component._created = true;
        RunStep(
            component, [&] { component.OnCreate(); }, "OnCreate");
        // OnCreate may have destroyed the component or deactivated its node. It then stays created
        // but not enabled, and the next activation goes straight to the enable step.
        if (!component.Alive() || !component.Owner().ActiveInScene())
            return;
    }
    // Set before OnEnable, so that a deactivation from inside that step finds the component
    // enabled and runs its OnDisable.
    component._enabled = true;
    SceneChanges::Note();
    RunStep(
        component, [&] { component.OnEnable(); }, "OnEnable");
    // Enabling, disabling and enabling again before the start pass must leave a single queue
    // entry.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _startQueue.emplace_back(&component);
    }
}

void Scene::DisableComponent(Component& component) {
    if (!component._enabled)
        return;
    // Cleared first, so a nested deactivation during OnDisable does not run the step twice.
    component._enabled = false;
    SceneChanges::Note();
    RunStep(
        component, [&] { component.OnDisable(); }, "OnDisable");
}

namespace {

// The lists as they stand when a walk starts: a step that runs during the walk may destroy
// an earlier sibling, which shifts the list under an index. A destroyed node or component
// stays in memory until the end of the frame (the graveyard), so the pointers taken here
// stay valid through the walk and Alive() tells what was destroyed meanwhile. Whatever a
// step adds meanwhile gets its own steps as it is added, so the walk need not see it.
// Walks nest (a step may attach a tree): each takes its part at the end of one buffer
// kept by the scene and gives it back when it ends, so a walk allocates nothing.
template <class T> class WalkSnapshot {
public:
    WalkSnapshot(std::vector<T*>& buffer, const std::vector<std::unique_ptr<T>>& list)
        : _buffer(buffer), _begin(buffer.size()) {
        for (const auto& item : list)
            _buffer.push_back(item.get());
        _end = _buffer.size();
    }
    // Cuts the buffer back to where this walk began, so snapshots must end in reverse order of
    // their making. If an outer walk holds entries 0 to 2 and a nested one 3 and 4, the nested
    // one's end leaves 3 entries.
    ~WalkSnapshot() { _buffer.resize(_begin); }
    WalkSnapshot(const WalkSnapshot&) = delete;
    WalkSnapshot& operator=(const WalkSnapshot&) = delete;

    std::size_t Size() const { return _end - _begin; }
    // By index into the buffer: nested walks may grow it and move its storage.
    T* At(std::size_t index) const { return _buffer[_begin + index]; }

private:
    std::vector<T*>& _buffer;
    std::size_t _begin;
    std::size_t _end;
};

} // namespace

void Scene::ActivateTree(Node& node) {
    {
        // This scope ends before the children are walked, so the component buffer is not held
        // through the recursion.
        WalkSnapshot<Component> components(_walkComponents, node._components);
        for (std::size_t i = 0; i < components.Size(); ++i) {
            // Asked again before each component, because the previous one's step may have
            // deactivated or removed this node.
            if (!node.ActiveInScene())
                return;
            if (Component* component = components.At(i); component->Alive())
                EnableComponent(*component);
        }
    }
    WalkSnapshot<Node> children(_walkNodes, node._children);
    for (std::size_t i = 0; i < children.Size(); ++i) {
        if (!node.ActiveInScene())
            return;
        Node* child = children.At(i);
        // The snapshot may hold a child that has since been destroyed or moved. An inactive child
        // keeps its whole subtree out.
        if (child->Alive() && child->_parent == &node && child->ActiveSelf())
            ActivateTree(*child);
    }
}

// Unlike activation, this does not stop when the node's state changes midway: every component
// enabled so far still needs its disable step. Inactive subtrees are walked too, but
// DisableComponent passes over what is not enabled.
void Scene::DeactivateTree(Node& node) {
    {
        WalkSnapshot<Node> children(_walkNodes, node._children);
        for (std::size_t i = 0; i < children.Size(); ++i) {
            Node* child = children.At(i);
            if (child->Alive() && child->_parent == &node)
                DeactivateTree(*child);
        }
    }
    WalkSnapshot<Component> components(_walkComponents, node._components);
    for (std::size_t i = 0; i < components.Size(); ++i) {
        if (Component* component = components.At(i); component->Alive())
            DisableComponent(*component);
    }
}

void Scene::Destroy(Node& node) {
    if (!node.Alive() || node._isSceneRoot)
        return;
    // Disable steps run while the tree is still attached and alive; after the marking below,
    // DeactivateTree would skip it.
    if (node.ActiveInScene())
        DeactivateTree(node);
    node.MarkTreeDestroyed();
    if (auto owned = node.DetachFromParent())
        _graveyard.push_back(std::move(owned));
    _needsCompaction = true;
}

Node& Scene::Instantiate(const Template& prefab, Node& parent) {
    std::unique_ptr<Node> copy = SceneLoader::BuildTemplate(*this, prefab);
    // Renamed before attaching, so creation steps already see the final name and path.
    copy->SetName(FreeChildName(parent, copy->Name()));
    return parent.AttachChild(std::move(copy));
}

// With siblings "Row", "Row1" and "Row3", a new "Row" becomes "Row2". The loop ends because the
// siblings hold only finitely many names. The set views the siblings' own strings, which must not
// change meanwhile.
std::string Scene::FreeChildName(const Node& parent, const std::string& name) {
    auto sameName = [&](const auto& child) { return child->Name() == name; };
    if (std::none_of(parent._children.begin(), parent._children.end(), sameName))
        return name;
    // The 58th saved copy would try 57 names against 58 siblings each.
    std::unordered_set<std::string_view> taken;
    taken.reserve(parent._children.size());
    for (const auto& child : parent._children)
        taken.insert(child->Name());
    for (int n = 1;; ++n) {
        std::string candidate = name + std::to_string(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

void Scene::AddTemplate(std::unique_ptr<Template> prefab) {
    std::string name = prefab->Name();
    // A template with a name already present replaces and frees the earlier one, ending pointers
    // FindTemplate gave out for it.
    _templates[std::move(name)] = std::move(prefab);
}

const Template* Scene::FindTemplate(std::string_view name) const {
    auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : found->second.get();
}

// Packs the two flags into bits: 1 for no frame step, 2 for no fixed step, 3 for both.
std::uint8_t Scene::StepsToSkip(const Component& component) {
    return static_cast<std::uint8_t>((component._noFrameStep ? NoFrameStep : 0) |
                                     (component._noFixedStep ? NoFixedStep : 0));
}

void Scene::RunFixedSteps() {
    // The size is read each round because a step may register components. Those are not started
    // yet, so this pass leaves them alone.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* slot = _components[i];
        if (!slot || (_stepsToSkip[i] & NoFixedStep) != 0)
            continue;
        Component& component = *slot;
        if (component._enabled && component._started && !component._noFixedStep && component.Alive()) {
            RunStep(
                component, [&] { component.OnFixedStep(); }, "OnFixedStep");
            // The flags are read again after the step, so a component found to have no step of its
            // own is passed over from the next walk on. Index i still fits, as the lists only grow
            // until EndFrame.
            _stepsToSkip[i] |= StepsToSkip(component);
        }
    }
}

void Scene::RunStartSteps() {
    // Components enabled by a start step start in the same pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* component = _startQueue[i].Get();
        if (!component)
            continue;
        // Cleared before the enabled test: a component disabled while waiting loses its entry here
        // and must be able to queue again when next enabled.
        component->_startQueued = false;
        if (!component->_enabled || component->_started)
            continue;
        // Set before OnStart, so a failing start is not retried and a re-enable inside it does not
        // queue the component again.
        component->_started = true;
        RunStep(
            *component, [&] { component->OnStart(); }, "OnStart");
    }
    _startQueue.clear();
}

void Scene::RunFrameSteps() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* slot = _components[i];
        if (!slot || (_stepsToSkip[i] & NoFrameStep) != 0)
            continue;
        Component& component = *slot;
        if (component._enabled && component._started && !component._noFrameStep && component.Alive()) {
            RunStep(
                component, [&] { component.OnFrame(); }, "OnFrame");
            _stepsToSkip[i] |= StepsToSkip(component);
        }
    }
}

void Scene::BroadcastPause(bool paused) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* slot = _components[i];
        if (!slot)
            continue;
        Component& component = *slot;
        // Unlike the fixed and frame steps, this does not ask for _started: an enabled component
        // still waiting for its start step is told too.
        if (component._enabled && component.Alive())
            RunStep(
                component, [&] { component.OnAppPause(paused); }, "OnAppPause");
    }
}

void Scene::BroadcastQuit() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* slot = _components[i];
        if (!slot)
            continue;
        Component& component = *slot;
        if (component._enabled && component.Alive())
            RunStep(
                component, [&] { component.OnAppQuit(); }, "OnAppQuit");
    }
}

void Scene::EndFrame() {
    // Runs every frame, even when no list needs closing up.
    _keys.EndFrame();
    if (!_needsCompaction)
        return;
    _needsCompaction = false;
    // Destroyed components leave the lists here, before their memory goes with the graveyard.
    auto dead = [this](Component* c) {
        // A null slot was already counted off by Unregister; a destroyed component still in its
        // slot is counted off here.
        if (!c)
            return true;
        if (c->Alive())
            return false;
        // Also makes a later Unregister return at once; otherwise it would null a slot that by
        // then belongs to another component.
        c->_registered = false;
        --_registeredCount;
        return true;
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        if (dead(component))
            continue;
        component->_sceneSlot = kept;
        // Moves entries down in place, keeping their order; `kept` never passes `i`. Slots A,
        // null, destroyed B, C become A, C, with C now in slot 1.
        _components[kept] = component;
        _stepsToSkip[kept] = _stepsToSkip[i];
        ++kept;
    }
    _components.resize(kept);
    _stepsToSkip.resize(kept);
    for (auto& [type, list] : _byClass) {
        // Relies on the pass above having cleared _registered on the destroyed ones. Order is
        // kept, so FindOne still meets the first registered first.
        std::erase_if(list, [](Component* c) { return !c || !c->_registered; });
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->_classSlot = i;
    }
    // Last, because both passes above still read the destroyed components.
    _graveyard.clear();
}

} // namespace engine
