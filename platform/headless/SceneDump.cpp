/*
 * Walks the scene depth first and gathers it into one JSON object. Dump writes the settings and
 * starts DumpNode on the root's children; DumpNode appends each node to a single flat array and
 * calls DumpComponent for what hangs on it. DumpComponent reads the registered fields through the
 * class information, then offers the component to the writers that AddLiveState collected. Those
 * writers live in one static list, so a writer must be added before the dump that should show it.
 */
#include "platform/headless/SceneDump.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TouchArea.h"

namespace engine {

// The list is built on the first call, so AddLiveState can run during static initialisation in
// another source file without finding it unconstructed.
std::vector<SceneDump::Writer>& SceneDump::Writers() {
    static std::vector<Writer> writers;
    return writers;
}

namespace {

// In the same shape as the scene description writes them.
Json Vec2Json(Vec2 v) { return FieldCodec<Vec2>::Write(v, nullptr); }

Json DumpComponent(const Component& component, const AssetLibrary* assets,
                   const std::vector<std::function<void(const Component&, Json&)>>& writers) {
    Json entry = { { "class", component.ClassName() }, { "enabled", component.IsEnabled() } };
    Json fields = Json::object();
    if (const ClassInfo* info = component.Class()) {
        for (const FieldInfo& field : info->Fields()) {
            // A field that cannot be shown (a dangling reference) shows as null rather
            // than ending the dump.
            Json value = nullptr;
            // The null above is replaced only once the write has returned a value.
            Guarded([&] { value = field.write(component, assets); }, [&] { return "dump of " + field.name; });
            fields[field.name] = std::move(value);
        }
    }
    entry["fields"] = std::move(fields);
    Json state = Json::object();
    // Every writer sees every component and tests the type itself, so writers for a base and a
    // derived class both fill this one object and should use different keys.
    for (const auto& write : writers)
        write(component, state);
    if (!state.empty())
        entry["state"] = std::move(state);
    return entry;
}

void DumpNode(Node& node, float screenHeight, const AssetLibrary* assets,
              const std::vector<std::function<void(const Component&, Json&)>>& writers, Json& nodes) {
    const RectTransform& t = node.Rect();
    // The canvas is y-up but the dump counts from the top: on a 1920-high screen a rectangle with
    // y 100 and height 50 has its top at 150 and is written with y 1770.
    Rect r = t.CanvasRect();
    Json entry = { { "path", node.Path().empty() ? "/" : node.Path() },
                   { "active", node.ActiveSelf() },
                   { "activeInScene", node.ActiveInScene() },
                   { "rect", { r.x, screenHeight - r.Top(), r.width, r.height } },
                   { "anchorMin", Vec2Json(t.AnchorMin()) },
                   { "anchorMax", Vec2Json(t.AnchorMax()) },
                   { "pivot", Vec2Json(t.Pivot()) },
                   { "anchoredPosition", Vec2Json(t.AnchoredPosition()) },
                   { "size", Vec2Json(t.Size()) },
                   { "sizeDelta", Vec2Json(t.SizeDelta()) },
                   { "localPosition", FieldCodec<Vec3>::Write(t.LocalPosition(), nullptr) },
                   { "localScale", FieldCodec<Vec3>::Write(t.LocalScale(), nullptr) },
                   { "localRotation", FieldCodec<Quat>::Write(t.LocalRotation(), nullptr) } };
    // Where a finger takes this node, in the same shape as the rect; only on nodes that take the pointer.
    if (std::optional<Rect> touch = NodeTouchRect(node))
        entry["touchRect"] = { touch->x, screenHeight - touch->Top(), touch->width, touch->height };
    Json components = Json::array();
    for (int i = 0; i < node.ComponentCount(); ++i)
        components.push_back(DumpComponent(node.ComponentAt(i), assets, writers));
    entry["components"] = std::move(components);
    // Pushed before the recursion, so a parent stands ahead of its children in the array.
    nodes.push_back(std::move(entry));
    for (int i = 0; i < node.ChildCount(); ++i)
        DumpNode(node.Child(i), screenHeight, assets, writers, nodes);
}

} // namespace

Json SceneDump::Dump(Scene& scene, const AssetLibrary* assets) {
    Json nodes = Json::array();
    // The root lends its height for the flip but gets no entry of its own.
    float screenHeight = scene.Root().Rect().Size().y;
    for (int i = 0; i < scene.Root().ChildCount(); ++i)
        DumpNode(scene.Root().Child(i), screenHeight, assets, Writers(), nodes);
    Json settings = { { "targetFrameRate", scene.TargetFrameRate() },
                      { "fixedTimeStep", scene.FixedTimeStep() },
                      { "android", scene.IsAndroid() } };
    return { { "settings", std::move(settings) }, { "nodes", std::move(nodes) } };
}

} // namespace engine
