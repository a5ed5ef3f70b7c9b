#pragma once

#include "platform/scene/FrameDemand.h"
#include "platform/scene/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneChanges.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class AssetLibrary;
class AudioPlayer;
class PreferencesStore;
class Template;

// The one scene: its root node, the live components by class, the steps' dispatch, the
// destroyed nodes waiting to be freed, and the app-wide settings the steps read.
//
// Order of steps, written once here:
// - a tree becoming active in the scene: node by node, parent before children; on each
//   node, component by component, creation (first time only) then enable;
// - a tree leaving the scene (deactivated or destroyed): children before parent, disable
//   on each enabled component;
// - start: once per component, before its first fixed or frame step, in the order the
//   components were first enabled;
// - fixed and frame steps: every enabled, started component, in the order of creation.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() { return *_root; }
    // True while the scene lives; nodes kept past it read false and leave its lists alone.
    std::shared_ptr<const bool> AliveToken() const { return _alive; }
    // A detached node, owned by the caller until it is attached somewhere.
    std::unique_ptr<Node> CreateNode(std::string name) {
        return std::make_unique<Node>(*this, std::move(name));
    }

    // Takes the node out of the tree at once (disable steps run first when it was active);
    // every reference to it or its components reads absent from now on; memory is freed
    // at the end of the frame so a step running on it can finish.
    void Destroy(Node& node);

    // Builds a copy of the template under `parent`; creation and enable run inside the
    // call when the copy is active in the scene. The copy keeps the template's name unless
    // a sibling has it; then it takes the first free "Name1", "Name2", ..., so that every
    // copy has a path of its own.
    Node& Instantiate(const Template& prefab, Node& parent);

    // The one live, active-in-scene component of exactly class T (the first registered), or nullptr.
    template <class T> T* FindOne() const;
    // Calls `visit(T&)` for every live component of exactly class T, active in the scene or
    // not, in order of registration; ones registered during the walk are visited too.
    template <class T, class Visit> void ForEach(Visit&& visit) const;

    // Steps, called by the frame loop.
    void RunFixedSteps();
    void RunStartSteps();
    void RunFrameSteps();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // Frees what was destroyed during the frame.
    void EndFrame();

    // App-wide settings and state read by components.
    float FixedTimeStep() const { return _fixedTimeStep; }
    void SetFixedTimeStep(float seconds) { _fixedTimeStep = seconds; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    // Duration of the current frame in seconds.
    float FrameTime() const { return _frameTime; }
    void SetFrameTime(float seconds) { _frameTime = seconds; }
    bool IsAndroid() const { return _isAndroid; }
    void SetIsAndroid(bool android) { _isAndroid = android; }
    // What the frames to come are asked for (FrameDemand): the next one at the target rate
    // while something moves, one within a time for what is timed, a drawing of the picture
    // as it stands.
    void RequestFrame() { _demand.Next(); }
    void RequestFrameWithin(double seconds) { _demand.Within(seconds); }
    void RequestRedraw() { _demand.Redraw(); }
    FrameDemand& Demand() { return _demand; }
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    KeyInput& Keys() { return _keys; }
    const KeyInput& Keys() const { return _keys; }
    // Where a focused text field asks for text input; a plain one until the platform sets
    // its own (which must outlive the scene), null going back to the plain one.
    TextInputHost& TextInput() { return _textInput ? *_textInput : _plainTextInput; }
    void SetTextInput(TextInputHost* host) { _textInput = host; }
    // The component the keyboard's text goes to (a focused text field), or null.
    Component* KeyboardFocus() const { return _keyboardFocus.Get(); }
    void SetKeyboardFocus(Component* component) { _keyboardFocus = component; }

    // Pictures, clips and fonts by content path, for the description loader.
    AssetLibrary* Assets() const { return _assets; }
    void SetAssets(AssetLibrary* assets) { _assets = assets; }

    // The platform's services, owned by the app and set before the scene is built; null in
    // runs that have none (unit tests).
    AudioPlayer* Audio() const { return _audio; }
    void SetAudio(AudioPlayer* player) { _audio = player; }
    PreferencesStore* Preferences() const { return _preferences; }
    void SetPreferences(PreferencesStore* store) { _preferences = store; }

    // Templates of the scene description, by name; they live as long as the scene.
    void AddTemplate(std::unique_ptr<Template> prefab);
    const Template* FindTemplate(std::string_view name) const;

    // Per-app state that would otherwise be process-wide (a registry, a counter, installed
    // fonts): one T per scene, made at first use by `make()` (or T's default constructor),
    // and kept until the scene's nodes are all freed, so a component may still reach it
    // while it is taken down. The owning module names the type, so no two modules share one.
    template <class T> T& Context();
    template <class T, class Make> T& Context(Make&& make);
    // The scene's T when one was made, else nullptr; makes none.
    template <class T> T* FindContext() const;

    // Grows whenever a rectangle of the scene changes or a tree is attached or detached;
    // the rectangles keep their computed canvas geometry while it stands still.
    std::uint64_t GeometryRevision() const { return _geometryRevision; }
    void GeometryChanged() {
        ++_geometryRevision;
        SceneChanges::Note();
    }

    // While the app builds its scene, a creation or enable step that fails means broken
    // content, not a fault to log and pass by: such failures are collected here instead of
    // logged, and the app fails its start with the first.
    void SetCollectStepFailures(bool collect) { _collectStepFailures = collect; }
    std::vector<std::string> TakeStepFailures() { return std::exchange(_stepFailures, {}); }

    // Components attached to nodes that are not freed yet (destroyed ones count until the
    // end of their frame).
    std::size_t LiveComponentCount() const { return _registeredCount; }

private:
    friend class Node;

    void Register(Component& component);
    void Unregister(Component& component);
    static std::string FreeChildName(const Node& parent, const std::string& name);
    void ActivateTree(Node& node);
    void DeactivateTree(Node& node);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    template <class Step> void RunStep(Component& component, Step&& step, const char* name);

    // First, so that it stands while the tree is built and taken down.
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
    struct ContextSlot {
        virtual ~ContextSlot() = default;
    };
    template <class T> struct ContextOf final : ContextSlot {
        template <class Make> explicit ContextOf(Make& make) : value(make()) {}
        T value;
    };
    // Declared first so that it goes last, after the tree and the lists.
    std::unordered_map<std::type_index, std::unique_ptr<ContextSlot>> _contexts;
    // The same contexts by a number each context type draws once per process, null where
    // this scene has none of that type: components reach theirs every frame (the language,
    // the text size), and a hash lookup was a quarter of a frame at rest.
    std::vector<ContextSlot*> _contextByIndex;
    static std::size_t NextContextIndex();
    template <class T> static std::size_t ContextIndex() {
        static const std::size_t index = NextContextIndex();
        return index;
    }

    float _fixedTimeStep { 0.02F };
    int _targetFrameRate { 60 };
    float _frameTime { 0 };
    bool _isAndroid { false };
    bool _quitRequested { false };
    FrameDemand _demand;
    std::uint64_t _geometryRevision { 1 };
    KeyInput _keys;
    PlainTextInputHost _plainTextInput;
    TextInputHost* _textInput { nullptr };
    Ref<Component> _keyboardFocus;
    AssetLibrary* _assets { nullptr };
    AudioPlayer* _audio { nullptr };
    PreferencesStore* _preferences { nullptr };
    std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;
    bool _collectStepFailures { false };
    std::vector<std::string> _stepFailures;

    // In order of registration. A component leaving the lists leaves a null in its slot, so
    // removal costs the same whatever the scene holds and a walk over a list never shifts
    // under its index; the end of the frame closes the gaps.
    std::vector<Component*> _components;
    // Beside each slot of _components, the steps its component's class was found to leave
    // at the default: the frame's walks pass over those without reading the component
    // itself, a cache miss for each of the thousands the book holds.
    enum : std::uint8_t { NoFrameStep = 1, NoFixedStep = 2 };
    std::vector<std::uint8_t> _stepsToSkip;
    static std::uint8_t StepsToSkip(const Component& component);
    std::unordered_map<std::type_index, std::vector<Component*>> _byClass;
    // _byClass's lists by their registered class's ordinal (a type_index hashes the type's
    // name), null until a component of that class registers.
    std::vector<std::vector<Component*>*> _classListByOrdinal;
    std::vector<Component*>& ClassList(const Component& component);
    // The activation walks' snapshots of the lists they walk (see ActivateTree).
    std::vector<Component*> _walkComponents;
    std::vector<Node*> _walkNodes;
    std::size_t _registeredCount { 0 };
    std::vector<Ref<Component>> _startQueue;
    std::vector<std::unique_ptr<Node>> _graveyard;
    bool _needsCompaction { false };
    // Declared last so the tree goes before the lists that its destructor updates.
    std::unique_ptr<Node> _root;
};

template <class T> T* Scene::FindOne() const {
    auto found = _byClass.find(typeid(T));
    if (found == _byClass.end())
        return nullptr;
    for (Component* component : found->second) {
        if (component && component->Alive() && component->Owner().ActiveInScene())
            return static_cast<T*>(component);
    }
    return nullptr;
}

template <class T, class Visit> void Scene::ForEach(Visit&& visit) const {
    auto found = _byClass.find(typeid(T));
    if (found == _byClass.end())
        return;
    // By index: a visit may register components and grow the list.
    const std::vector<Component*>& list = found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Component* component = list[i]; component && component->Alive())
            visit(static_cast<T&>(*component));
    }
}

template <class T> T& Scene::Context() {
    return Context<T>([] { return T {}; });
}

template <class T, class Make> T& Scene::Context(Make&& make) {
    std::size_t index = ContextIndex<T>();
    if (index < _contextByIndex.size() && _contextByIndex[index])
        return static_cast<ContextOf<T>&>(*_contextByIndex[index]).value;
    std::unique_ptr<ContextSlot>& slot = _contexts[typeid(T)];
    if (!slot) {
        // A `make` that throws leaves no context behind: the next use tries again.
        try {
            slot = std::make_unique<ContextOf<T>>(make);
        } catch (...) {
            _contexts.erase(typeid(T));
            throw;
        }
    }
    if (index >= _contextByIndex.size())
        _contextByIndex.resize(index + 1, nullptr);
    _contextByIndex[index] = slot.get();
    return static_cast<ContextOf<T>&>(*slot).value;
}

template <class T> T* Scene::FindContext() const {
    std::size_t index = ContextIndex<T>();
    if (index < _contextByIndex.size() && _contextByIndex[index])
        return &static_cast<ContextOf<T>&>(*_contextByIndex[index]).value;
    auto found = _contexts.find(typeid(T));
    return found == _contexts.end() ? nullptr : &static_cast<ContextOf<T>&>(*found->second).value;
}

} // namespace engine
