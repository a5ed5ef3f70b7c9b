#include "platform/scene/SceneLoader.h"
#include "platform/storage/InputExcerpt.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/ColorRoles.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/NodePlan.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/storage/ContentFile.h"
#include "platform/storage/ContentJson.h"
#include "platform/storage/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// A component whose fields are read once every node of the description exists.
struct PendingFields {
    Component* component;
    const ComponentPlan* plan;
    const std::string* nodePath;
};

// Past this a rectangle is no screen's: the reference screen is 1080 x 1920 units, and
// float layout arithmetic loses whole units not far beyond.
constexpr float MaxRectUnits { 1e6F };
// A step under a millisecond makes every frame run thousands of fixed steps (the app never
// draws again); one over a second makes the animations that advance per step jump.
constexpr float MinFixedTimeStep { 0.001F };
constexpr float MaxFixedTimeStep { 1.0F };
constexpr int MaxTargetFrameRate { 1000 };

template <class V> V Read(const Json& value, LoadContext& context, const std::string& field) {
    context.SetField(field);
    V result {};
    FieldCodec<V>::Read(value, result, context);
    return result;
}

std::string Pair(Vec2 v) { return "[" + fmt::format("{}", v.x) + ", " + fmt::format("{}", v.y) + "]"; }

// Checked on the rectangle as read whole, since the anchors decide what a size means: on
// a stretched axis the size is added to the parent's share and may be negative (a margin),
// on a fixed axis it is the width or height itself.
void CheckRectRanges(const RectTransform& rect, LoadContext& context) {
    auto within = [](Vec2 v) { return std::abs(v.x) <= MaxRectUnits && std::abs(v.y) <= MaxRectUnits; };
    if (!within(rect.SizeDelta())) {
        context.SetField("rect.size");
        context.Fail("expected sizes within +-1e6 units, found " + Pair(rect.SizeDelta()));
    }
    if (!within(rect.AnchoredPosition())) {
        context.SetField("rect.position");
        context.Fail("expected positions within +-1e6 units, found " + Pair(rect.AnchoredPosition()));
    }
    bool fixedX = rect.AnchorMin().x == rect.AnchorMax().x;
    bool fixedY = rect.AnchorMin().y == rect.AnchorMax().y;
    if ((fixedX && rect.SizeDelta().x < 0) || (fixedY && rect.SizeDelta().y < 0)) {
        context.SetField("rect.size");
        context.Fail("a width or height cannot be negative where the anchors do not stretch, found " +
                     Pair(rect.SizeDelta()));
    }
}

void ReadRect(const Json& rect, RectTransform& target, LoadContext& context) {
    if (!rect.is_object())
        context.Fail("expected \"rect\" to be an object, found " + Excerpt(rect.dump()));
    CheckKeys(rect, { "anchorMin", "anchorMax", "stretch", "pivot", "position", "size", "scale", "rotation" },
              context, "rect");
    if (rect.contains("stretch") && Read<bool>(rect["stretch"], context, "rect.stretch")) {
        target.SetAnchorMin({ 0, 0 });
        target.SetAnchorMax({ 1, 1 });
        target.SetSizeDelta({ 0, 0 });
    }
    if (rect.contains("anchorMin"))
        target.SetAnchorMin(Read<Vec2>(rect["anchorMin"], context, "rect.anchorMin"));
    if (rect.contains("anchorMax"))
        target.SetAnchorMax(Read<Vec2>(rect["anchorMax"], context, "rect.anchorMax"));
    if (rect.contains("pivot"))
        target.SetPivot(Read<Vec2>(rect["pivot"], context, "rect.pivot"));
    if (rect.contains("position"))
        target.SetAnchoredPosition(Read<Vec2>(rect["position"], context, "rect.position"));
    if (rect.contains("size"))
        target.SetSizeDelta(Read<Vec2>(rect["size"], context, "rect.size"));
    if (rect.contains("scale")) {
        const Json& scale = rect["scale"];
        if (scale.is_array() && scale.size() == 2) {
            Vec2 s = Read<Vec2>(scale, context, "rect.scale");
            target.SetLocalScale({ s.x, s.y, 1 });
        } else {
            target.SetLocalScale(Read<Vec3>(scale, context, "rect.scale"));
        }
    }
    if (rect.contains("rotation")) {
        float degrees = Read<float>(rect["rotation"], context, "rect.rotation");
        target.SetLocalRotation(Quat::AroundZ(degrees * std::numbers::pi_v<float> / 180.0F));
    }
    CheckRectRanges(target, context);
}

// The plan's own values of every node, read in the order in which building the nodes read
// them before, so that a description with faults reports the same one first. A rectangle is
// read onto a new node's, as a copy's starts, and kept as it came out.
void ReadPlanValues(Scene& scene, NodePlan& plan, LoadContext& context) {
    context.SetPlace(nullptr, plan.path, "");
    if (plan.active)
        plan.activeValue = Read<bool>(*plan.active, context, "active");
    if (plan.rect) {
        std::unique_ptr<Node> scratch = scene.CreateNode(plan.name);
        const RectTransform& rect = scratch->Rect();
        ReadRect(*plan.rect, scratch->Rect(), context);
        plan.rectValues = NodePlan::RectValues { rect.AnchorMin(),        rect.AnchorMax(), rect.Pivot(),
                                                 rect.AnchoredPosition(), rect.SizeDelta(), rect.LocalScale(),
                                                 rect.LocalRotation() };
    }
    for (NodePlan& child : plan.children)
        ReadPlanValues(scene, child, context);
}

void ApplyRect(const NodePlan::RectValues& values, RectTransform& rect) {
    rect.SetAnchorMin(values.anchorMin);
    rect.SetAnchorMax(values.anchorMax);
    rect.SetPivot(values.pivot);
    rect.SetAnchoredPosition(values.position);
    rect.SetSizeDelta(values.size);
    rect.SetLocalScale(values.scale);
    rect.SetLocalRotation(values.rotation);
}

// First pass: the node, its rectangle, its components with their construction defaults,
// and its children. Fields wait in `pending`.
std::unique_ptr<Node> BuildNode(Scene& scene, const NodePlan& plan, std::vector<PendingFields>& pending) {
    auto node = scene.CreateNode(plan.name);
    node->Reserve(plan.components.size(), plan.children.size());
    if (plan.activeValue)
        node->SetActive(*plan.activeValue);
    if (plan.rectValues)
        ApplyRect(*plan.rectValues, node->Rect());
    for (const ComponentPlan& component : plan.components)
        pending.push_back({ &node->AddComponent(component.info->Create()), &component, &plan.path });
    for (const NodePlan& child : plan.children)
        node->AttachChild(BuildNode(scene, child, pending));
    return node;
}

// Second pass: scene fields and bindings, in description order.
void ReadFields(const std::vector<PendingFields>& pending, Node* descriptionRoot, LoadContext& context) {
    for (const PendingFields& item : pending) {
        for (const ComponentPlan::Field& field : item.plan->fields) {
            context.SetKeptPlace(descriptionRoot, *item.nodePath, field.place);
            field.info->read(*item.component, *field.value, context);
        }
    }
}

void ReadSettings(Scene& scene, const Json& settings, LoadContext& context) {
    context.SetPlace(nullptr, "", "settings");
    if (!settings.is_object())
        context.Fail("expected an object");
    CheckKeys(settings, { "fixedTimeStep", "targetFrameRate" }, context, "settings");
    if (settings.contains("fixedTimeStep")) {
        float step = Read<float>(settings["fixedTimeStep"], context, "settings.fixedTimeStep");
        if (!(step >= MinFixedTimeStep && step <= MaxFixedTimeStep))
            context.Fail("expected a fixed time step from 0.001 to 1 seconds, found " +
                         fmt::format("{}", step));
        scene.SetFixedTimeStep(step);
    }
    if (settings.contains("targetFrameRate")) {
        int rate = Read<int>(settings["targetFrameRate"], context, "settings.targetFrameRate");
        if (rate < 1 || rate > MaxTargetFrameRate)
            context.Fail("expected a frame rate from 1 to 1000 frames a second, found " +
                         std::to_string(rate));
        scene.SetTargetFrameRate(rate);
    }
}

// "palettes": { "light": { "text": "#3B2A1A", ... }, "dark": { ... } }: every palette names the
// same roles, so that a role read from any of them has a colour in all.
void ReadPalettes(Scene& scene, const Json& palettes, LoadContext& context) {
    context.SetPlace(nullptr, "", "palettes");
    if (!palettes.is_object() || palettes.empty())
        context.Fail("expected an object of palettes by name, each an object of colours by role");
    const Json* first = nullptr;
    for (const auto& [name, palette] : palettes.items()) {
        context.SetPlace(nullptr, "", "palettes." + name);
        if (!palette.is_object() || palette.empty())
            context.Fail("expected an object of colours by role");
        ColorRoles::Palette colors;
        for (const auto& [role, value] : palette.items()) {
            context.SetField("palettes." + name + "." + role);
            if (value.is_string() && value.get_ref<const std::string&>().starts_with('@'))
                context.Fail("a palette's colour is \"#rrggbb\" or \"#rrggbbaa\", not another role");
            colors.emplace(role, ReadColor(value, context));
        }
        context.SetField("palettes." + name);
        if (!first) {
            first = &palette;
        } else {
            for (const auto& [role, value] : first->items()) {
                if (!palette.contains(role))
                    context.Fail("lacks the role '" + role + "' that the first palette has");
            }
            for (const auto& [role, value] : palette.items()) {
                if (!first->contains(role))
                    context.Fail("has the role '" + role + "' that the first palette lacks");
            }
        }
        ColorRoles::Of(scene).AddPalette(name, std::move(colors));
    }
}

} // namespace

void SceneLoader::LoadFile(Scene& scene, const std::filesystem::path& file) {
    std::optional<std::string> text = ReadContentFile(file);
    if (!text)
        throw SceneError(file.string() + ": cannot open the scene description");
    std::optional<Json> description;
    try {
        description = ParseContentJsonWithin<Json>(*text, MaxJsonNesting);
    } catch (const Json::exception& error) {
        // Syntax errors, and numbers past a double (out_of_range) alike.
        throw SceneError(file.string() + ": not valid JSON: " + Excerpt(error.what()));
    }
    if (!description)
        throw SceneError(file.string() + ": nests deeper than " + std::to_string(MaxJsonNesting) + " levels");
    Load(scene, *description, file.filename().string());
}

void SceneLoader::Load(Scene& scene, const Json& description, const std::string& fileName) {
    LoadContext context(scene, fileName);
    if (!description.is_object())
        context.Fail("expected an object with \"templates\" and \"nodes\"");
    CheckKeys(description, { "settings", "palettes", "templates", "nodes" }, context, "the description");
    if (description.contains("settings"))
        ReadSettings(scene, description["settings"], context);
    if (description.contains("palettes"))
        ReadPalettes(scene, description["palettes"], context);
    if (description.contains("templates")) {
        for (const auto& [name, tree] : description["templates"].items())
            scene.AddTemplate(std::make_unique<Template>(name, fileName, tree));
    }
    if (!description.contains("nodes"))
        return;

    // The tree is built under an inactive root so that no step runs before every field is
    // set; activating the root then runs creation and enable in tree order.
    Node& root = scene.Root();
    root.SetActive(false);
    std::vector<NodePlan> plans;
    for (const Json& node : description["nodes"])
        plans.push_back(NodePlan::Make(node, "", context));
    for (NodePlan& plan : plans)
        ReadPlanValues(scene, plan, context);
    std::vector<PendingFields> pending;
    for (const NodePlan& plan : plans)
        root.AttachChild(BuildNode(scene, plan, pending));
    ReadFields(pending, &root, context);
    root.SetActive(true);
}

std::unique_ptr<Node> SceneLoader::BuildTemplate(Scene& scene, const Template& prefab) {
    LoadContext context(scene, prefab.File());
    if (!prefab.Plan()) {
        auto plan = std::make_shared<NodePlan>(
            NodePlan::Make(prefab.Description(), "templates." + prefab.Name(), context));
        ReadPlanValues(scene, *plan, context);
        prefab.KeepPlan(std::move(plan));
    }
    std::vector<PendingFields> pending;
    std::unique_ptr<Node> top = BuildNode(scene, *prefab.Plan(), pending);
    // Paths inside a template start at its top node, so "" or "." is the copy itself.
    ReadFields(pending, top.get(), context);
    return top;
}

} // namespace engine
