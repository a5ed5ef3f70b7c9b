/*
 * Loads scenes from JSON and checks what comes out: field values, references, event bindings,
 * template copies and the error text for a broken description. Small component classes list their
 * fields and operations in Describe and are registered under the names that "class" uses. Working
 * descriptions mostly go into the fixture's scene through Load, while LoadError loads broken ones
 * into a scene of its own and turns the exception into text. Some tests go on to copy templates
 * with Instantiate or to invoke an event so that its bindings run.
 */
#include "platform/scene/SceneLoader.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "tests/support/ExpectLoggedError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace engine;
using ::testing::HasSubstr;

namespace {

// Has a field for each kind of value the tests describe: number, text, node reference, component
// reference, list of references, colour and event bindings.
class Counter : public Component {
public:
    int count { 0 };
    std::string label { "none" };
    Ref<Node> target;
    Ref<Counter> partner;
    std::vector<Ref<Node>> items;
    Color tint {};
    // The name given here heads the errors the event logs; the test with the destroyed target
    // looks for it.
    Event<> onChanged { "Counter.onChanged" };

    void Add(int amount) { count += amount; }
    void Reset() { count = 0; }
    // The -1 tells an absent argument from a counter that merely stands at 0.
    void CopyFrom(Counter* other) { count = other ? other->count : -1; }

    static void Describe(ClassTable<Counter>& table) {
        // The strings are the keys a description uses. A key that is not listed here is refused as
        // an unknown field, and a method that is not listed cannot be named by a binding, so a new
        // member has to be added here before JSON can reach it.
        table.Field("count", &Counter::count)
            .Field("label", &Counter::label)
            .Field("target", &Counter::target)
            .Field("partner", &Counter::partner)
            .Field("items", &Counter::items)
            .Field("tint", &Counter::tint)
            .Field("onChanged", &Counter::onChanged)
            .Operation("Add", &Counter::Add)
            .Operation("Reset", &Counter::Reset)
            .Operation("CopyFrom", &Counter::CopyFrom);
    }
};

// Inherits the fields and operations of Counter and adds one of its own.
class BigCounter : public Counter {
public:
    float scale { 1 };
    static void Describe(ClassTable<BigCounter>& table) {
        // Inherit is what lets a description give "count" or "target" to a BigCounter. The class
        // named in an error is the one in the description, as in "BigCounter.scale".
        table.Inherit<Counter>().Field("scale", &BigCounter::scale);
    }
};

// A switch of three positions, and a component that copies its template under itself when
// it is created, as a section copies its pages.
class Switch : public Component {
public:
    enum class Position { Off, Low, High };
    // Tells the reader of the field where the enumeration ends: High is 2, hence "expected a
    // number from 0 to 2" when 3 or -1 is given. A position added after High must be returned
    // here, or descriptions could not use it.
    friend constexpr Position LastOf(Position) { return Position::High; }
    Position position { Position::Off };
    static void Describe(ClassTable<Switch>& table) { table.Field("position", &Switch::position); }
};

class Copier : public Component {
public:
    TemplateRef prefab;
    // Dereferences prefab without a check, relying on the loader to refuse a Copier with no prefab
    // before its create step runs. As this happens during the load, a fault in the copied template
    // surfaces as an error of the load itself.
    void OnCreate() override { GetScene().Instantiate(*prefab, Owner()); }
    static void Describe(ClassTable<Copier>& table) { table.Field("prefab", &Copier::prefab); }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, since the registry is shared by the whole
    // process and outlives the scene of each test.
    static void SetUpTestSuite() {
        ClassRegistry::Instance().Add<Counter>("Counter");
        ClassRegistry::Instance().Add<BigCounter>("BigCounter");
        ClassRegistry::Instance().Add<Switch>("Switch");
        ClassRegistry::Instance().Add<Copier>("Copier");
    }

    void Load(const char* json) { SceneLoader::Load(scene, Json::parse(json), "scene.json"); }

    // Returns text in every outcome that ends in a standard exception or none, so a table of cases
    // can compare it directly. Parsing is inside the try as well: a slip in a test's own JSON
    // comes back with the "not a SceneError" prefix instead of ending the test.
    std::string LoadError(const char* json) {
        try {
            Scene fresh;
            SceneLoader::Load(fresh, Json::parse(json), "scene.json");
        } catch (const SceneError& error) {
            return error.what();
        } catch (const std::exception& error) {
            return std::string("not a SceneError: ") + error.what();
        }
        return "no error";
    }

    Scene scene;
};

} // namespace

TEST_F(SceneLoaderTest, FieldsReferencesAndRectanglesComeFromTheDescription) {
    // A refers to B, which is described after it, so references can be resolved only once the
    // nodes exist. Paths start at the root with or without a leading slash, and ":Counter" picks a
    // component where the bare path means the node.
    Load(R"({ "settings": { "fixedTimeStep": 0.01, "targetFrameRate": 90 },
              "nodes": [ { "name": "Canvas", "rect": { "size": [1080, 1920] }, "children": [
                { "name": "A", "rect": { "position": [10, -20], "size": [300, 40], "pivot": [0, 1] },
                  "components": [ { "class": "BigCounter", "count": 3, "label": "Ду1а", "target": "Canvas/B",
                                    "partner": "/Canvas/B:Counter", "items": ["Canvas/A", "Canvas/B"], "tint": "#D3A466",
                                    "scale": 2.5 } ] },
                { "name": "B", "active": false, "components": [ { "class": "Counter" } ] } ] } ] })");

    EXPECT_FLOAT_EQ(scene.FixedTimeStep(), 0.01F);
    EXPECT_EQ(scene.TargetFrameRate(), 90);
    Node& a = *scene.Root().Find("Canvas/A");
    Node& b = *scene.Root().Find("Canvas/B");
    auto* counter = a.GetComponent<BigCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->count, 3);
    EXPECT_EQ(counter->label, "Ду1а");
    EXPECT_EQ(counter->target.Get(), &b);
    EXPECT_EQ(counter->partner.Get(), b.GetComponent<Counter>());
    ASSERT_EQ(counter->items.size(), 2U);
    EXPECT_EQ(counter->items[0].Get(), &a);
    // The hex pairs in decimal: D3 is 211, A4 is 164 and 66 is 102.
    EXPECT_EQ(counter->tint, Color::FromBytes(211, 164, 102));
    EXPECT_FLOAT_EQ(counter->scale, 2.5F);
    EXPECT_EQ(a.Rect().AnchoredPosition(), (Vec2 { 10, -20 }));
    EXPECT_EQ(a.Rect().Pivot(), (Vec2 { 0, 1 }));
    // "active" set to false on B is B's own flag; its sibling A stays enabled.
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_TRUE(counter->IsEnabled());
}

TEST_F(SceneLoaderTest, ControlBindingsCallOperationsWithTheirArguments) {
    // The second binding names only the node, and the loader finds the component that has the
    // operation. The argument follows the operation's parameter: a number for Add, a reference
    // written as a path for CopyFrom.
    Load(R"({ "nodes": [
        { "name": "Button", "components": [ { "class": "Counter", "onChanged": [
            { "target": "Total:Counter", "operation": "Add", "argument": 5 },
            { "target": "Total", "operation": "Add", "argument": 2 },
            { "target": "Copy", "operation": "CopyFrom", "argument": "Total:Counter" } ] } ] },
        { "name": "Total", "components": [ { "class": "Counter" } ] },
        { "name": "Copy", "components": [ { "class": "Counter" } ] } ] })");

    auto& button = *scene.Root().Find("Button")->GetComponent<Counter>();
    button.onChanged.Invoke();
    // 5 + 2 = 7 from the two Add bindings. Copy also ends at 7, not at 0 or 5, because bindings
    // run in the order they are written and CopyFrom comes last.
    EXPECT_EQ(scene.Root().Find("Total")->GetComponent<Counter>()->count, 7);
    EXPECT_EQ(scene.Root().Find("Copy")->GetComponent<Counter>()->count, 7);
    // The text of a binding shows the resolved target as a full path, although the description
    // left out the leading slash.
    EXPECT_THAT(button.onChanged.Bindings()[0], HasSubstr("/Total:Counter.Add(5)"));

    // A binding whose argument was destroyed passes an absent reference; the two whose
    // target was destroyed each say so.
    scene.Destroy(*scene.Root().Find("Total"));
    ExpectLoggedError absentTarget("Counter.onChanged: reference to an absent object");
    button.onChanged.Invoke();
    EXPECT_EQ(scene.Root().Find("Copy")->GetComponent<Counter>()->count, -1);
    EXPECT_EQ(absentTarget.Lines().size(), 2U);
}

TEST_F(SceneLoaderTest, TemplateCopiesReferToTheirOwnNodes) {
    // Inside a template, paths start at the top node of the copy: "Body" is its child and "." is
    // the node itself. Looked up from the scene's root, "Body" would not be found at all.
    Load(R"({ "templates": { "Page": { "name": "Page",
                "components": [ { "class": "Counter", "target": "Body", "partner": ".:Counter" } ],
                "children": [ { "name": "Body" } ] } },
              "nodes": [ { "name": "Pages" } ] })");
    Node& pages = *scene.Root().Find("Pages");
    const Template& page = *scene.FindTemplate("Page");

    Node& first = scene.Instantiate(page, pages);
    Node& second = scene.Instantiate(page, pages);

    auto* firstCounter = first.GetComponent<Counter>();
    auto* secondCounter = second.GetComponent<Counter>();
    EXPECT_EQ(firstCounter->target.Get(), &first.Child(0));
    // Compared with the second copy's own child: a reference resolved once and shared between
    // copies would still point into the first.
    EXPECT_EQ(secondCounter->target.Get(), &second.Child(0));
    EXPECT_EQ(secondCounter->partner.Get(), secondCounter);
    EXPECT_EQ(pages.ChildCount(), 2);
}

TEST_F(SceneLoaderTest, EveryTemplateCopyHasAPathOfItsOwn) {
    Load(R"({ "templates": { "Page": { "name": "Page" } }, "nodes": [ { "name": "Pages" } ] })");
    Node& pages = *scene.Root().Find("Pages");
    const Template& page = *scene.FindTemplate("Page");
    // The copies are siblings from one template and so ask for the same name. The first keeps
    // "Page" and later ones get the lowest free number, since equal names would give two nodes one
    // path and Find could not tell them apart.
    Node& first = scene.Instantiate(page, pages);
    Node& second = scene.Instantiate(page, pages);
    Node& third = scene.Instantiate(page, pages);
    EXPECT_EQ(first.Path(), "/Pages/Page");
    EXPECT_EQ(second.Path(), "/Pages/Page1");
    EXPECT_EQ(third.Path(), "/Pages/Page2");
    // A name freed by a destroyed copy is taken again.
    scene.Destroy(second);
    // No EndFrame has run since the destroy, so the name is free at once and not only when the
    // node is finally freed. The copy takes "Page1" although "Page2" is in use.
    EXPECT_EQ(scene.Instantiate(page, pages).Name(), "Page1");
}

TEST_F(SceneLoaderTest, EveryCopyOfATemplateIsCheckedAndReadAlike) {
    // This load succeeds in spite of the faulty templates: their contents are checked when a copy
    // is made, not when the description is read.
    Load(R"({ "templates": {
                "Good": { "name": "Good", "components": [ { "class": "Counter", "count": 4, "target": "Body" } ],
                          "children": [ { "name": "Body", "active": false,
                                          "rect": { "stretch": true, "size": [-10, -20], "rotation": 90 } } ] },
                "Broken": { "name": "Broken", "children": [ { "name": "Inner",
                            "components": [ { "class": "Counter", "colour": 1 } ] } ] },
                "BadValue": { "name": "BadValue", "components": [ { "class": "Counter", "target": "Gone" } ] },
                "BadRect": { "name": "BadRect", "children": [ { "name": "Inner", "rect": { "size": [1] } } ] },
                "TwoFaults": { "name": "TwoFaults", "rect": { "size": [1] },
                               "children": [ { "name": "Late", "components": [ { "class": "Nope" } ] } ] } },
              "nodes": [ { "name": "Pages" } ] })");
    Node& pages = *scene.Root().Find("Pages");
    struct Case {
        const char* name;
        // Errors inside a template start at "templates.", followed by the template's key and then
        // the path within it. Key and top node have the same name here, hence the doubled
        // "Broken/Broken".
        const char* expected;
    };
    // A fault is found at every copy, not only the first; of a structural fault and a value's
    // the structural one is named first, wherever each is.
    const Case cases[] = {
        { "Broken", "scene.json: templates.Broken/Broken/Inner: Counter.colour: unknown field" },
        { "BadValue", "scene.json: templates.BadValue/BadValue: Counter.target: no node at path 'Gone'" },
        { "BadRect", "scene.json: templates.BadRect/BadRect/Inner: rect.size: expected [x, y]" },
        { "TwoFaults", "scene.json: templates.TwoFaults/TwoFaults/Late: components: unknown class 'Nope'" },
    };
    // In TwoFaults the bad rect sits on the top node and the unknown class on its child, yet the
    // class is reported. So the structure of the whole tree is checked before any value is read,
    // and the second round proves that this holds for later copies too.
    for (int copy = 0; copy < 2; ++copy) {
        for (const Case& c : cases) {
            try {
                scene.Instantiate(*scene.FindTemplate(c.name), pages);
                ADD_FAILURE() << c.name << " copied";
            } catch (const SceneError& error) {
                EXPECT_THAT(error.what(), HasSubstr(c.expected)) << c.name << ", copy " << copy;
            }
        }
    }
    // Each copy of a good one gets the values anew; changing one copy leaves the next alike.
    Node& first = scene.Instantiate(*scene.FindTemplate("Good"), pages);
    // Changes a count, an active flag, a size, an anchor and a rotation that the template sets, so
    // that anything the copies shared would show up in the second one.
    first.GetComponent<Counter>()->count = 9;
    first.Child(0).SetActive(true);
    first.Child(0).Rect().SetSizeDelta({ 5, 5 });
    first.Child(0).Rect().SetAnchorMin({ 0.25F, 0.25F });
    first.Child(0).Rect().SetLocalRotation({});
    Node& second = scene.Instantiate(*scene.FindTemplate("Good"), pages);
    EXPECT_EQ(second.GetComponent<Counter>()->count, 4);
    EXPECT_EQ(second.GetComponent<Counter>()->target.Get(), &second.Child(0));
    EXPECT_FALSE(second.Child(0).ActiveSelf());
    const RectTransform& rect = second.Child(0).Rect();
    // "stretch" stands for anchors from (0, 0) to (1, 1). With those the size is an offset from
    // the parent's size, which is why -10 and -20 are accepted here.
    EXPECT_EQ(rect.AnchorMin(), (Vec2 { 0, 0 }));
    EXPECT_EQ(rect.AnchorMax(), (Vec2 { 1, 1 }));
    EXPECT_EQ(rect.SizeDelta(), (Vec2 { -10, -20 }));
    // A turn of 90 degrees about z is the quaternion z = sin 45° and w = cos 45°, both the square
    // root of 0.5, about 0.7071.
    EXPECT_NEAR(rect.LocalRotation().z, std::sqrt(0.5F), 1e-6F);
    EXPECT_NEAR(rect.LocalRotation().w, std::sqrt(0.5F), 1e-6F);
    // Only the two good copies: the eight failed attempts, four templates in two rounds, left no
    // half-made node behind.
    EXPECT_EQ(pages.ChildCount(), 2);
}

// An error reads as file, node path, field and reason, with "/" as the path for settings, which
// belong to no node. Whoever edits a description finds the place by this text, so rewording a
// message in the loader means changing the cases here.
TEST_F(SceneLoaderTest, BrokenDescriptionsNameFileNodePathAndField) {
    struct Case {
        const char* json;
        // Matched as a part of the message, so some cases leave out the file name or the value
        // found at the end.
        const char* expected;
    };
    // A negative size is refused per axis. Anchors from [0, 0] to [1, 0] stretch only x, so in
    // "size": [-5, -1] the -5 is allowed and the -1 is the fault. The number cases sit just or far
    // outside the field's type: -2147483649 is one below the smallest 32-bit int, and -1e39 lies
    // beyond the range of a float. In the last case a Copier on A makes the copy during the load,
    // and the error names the template's node, not /A.
    const Case cases[] = {
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Nope" } ] } ] })",
          "scene.json: /A: components: unknown class 'Nope'" },
        { R"({ "nodes": [ { "name": "A", "children": [ { "name": "B",
              "components": [ { "class": "Counter", "count": "three" } ] } ] } ] })",
          "scene.json: /A/B: Counter.count: expected a number" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Counter", "colour": 1 } ] } ] })",
          "scene.json: /A: Counter.colour: unknown field" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Counter", "target": "Missing" } ] } ] })",
          "scene.json: /A: Counter.target: no node at path 'Missing'" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Counter", "onChanged": [
              { "target": "A", "operation": "Fly" } ] } ] } ] })",
          "scene.json: /A: Counter.onChanged: class Counter has no bindable operation 'Fly'" },
        { R"({ "nodes": [ { "name": "A", "rect": { "size": [1] } } ] })",
          "scene.json: /A: rect.size: expected [x, y]" },
        { R"({ "nodes": [ { "name": "A", "children": [ { "active": true } ] } ] })",
          "scene.json: /A: a node needs a \"name\" string" },
        { R"({ "settings": { "fixedTimeStep": 0 } })", "scene.json: /: settings.fixedTimeStep: expected a "
                                                       "fixed time step from 0.001 to 1 seconds, found 0" },
        // Values that load but leave the app hung (a thousand fixed steps a frame) or drawn
        // off any screen.
        { R"({ "settings": { "fixedTimeStep": 1e-9 } })",
          "scene.json: /: settings.fixedTimeStep: expected a fixed time step from 0.001 to 1 seconds, found "
          "1e-09" },
        { R"({ "settings": { "fixedTimeStep": 1.5 } })",
          "settings.fixedTimeStep: expected a fixed time step" },
        { R"({ "settings": { "targetFrameRate": 0 } })",
          "scene.json: /: settings.targetFrameRate: expected a frame rate from 1 to 1000 frames a second, "
          "found 0" },
        { R"({ "settings": { "targetFrameRate": 100000 } })",
          "settings.targetFrameRate: expected a frame rate" },
        { R"({ "nodes": [ { "name": "A", "rect": { "size": [-5, 10] } } ] })",
          "scene.json: /A: rect.size: a width or height cannot be negative where the anchors do not stretch, "
          "found [-5, 10]" },
        { R"({ "nodes": [ { "name": "A", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [-5, -1] } } ] })",
          "scene.json: /A: rect.size: a width or height cannot be negative" },
        { R"({ "nodes": [ { "name": "A", "children": [ { "name": "B", "rect": { "size": [10, 2e6] } } ] } ] })",
          "scene.json: /A/B: rect.size: expected sizes within +-1e6 units, found [10, 2000000]" },
        { R"({ "nodes": [ { "name": "A", "rect": { "stretch": true, "size": [-1e7, 0] } } ] })",
          "scene.json: /A: rect.size: expected sizes within +-1e6 units" },
        { R"({ "nodes": [ { "name": "A", "rect": { "position": [0, -3e6] } } ] })",
          "scene.json: /A: rect.position: expected positions within +-1e6 units, found [0, -3000000]" },
        // Values of the right kind that the field's type cannot hold, or that a reader would
        // otherwise take as another kind.
        { R"({ "nodes": [ { "name": "A", "rect": { "stretch": 1 } } ] })",
          "scene.json: /A: rect.stretch: expected true or false, found 1" },
        { R"({ "settings": { "targetFrameRate": 1e300 } })",
          "scene.json: /: settings.targetFrameRate: expected a number from -2147483648 to 2147483647" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Counter", "count": 3000000000 } ] } ] })",
          "scene.json: /A: Counter.count: expected a number from -2147483648 to 2147483647, found "
          "3000000000" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Counter", "count": -2147483649 } ] } ] })",
          "scene.json: /A: Counter.count: expected a number from" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "BigCounter", "scale": -1e39 } ] } ] })",
          "scene.json: /A: BigCounter.scale: expected a number within +-3.4e38" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Counter", "onChanged": [
              { "target": 5, "operation": "Reset" } ] } ] } ] })",
          "scene.json: /A: Counter.onChanged: a binding needs \"target\" and \"operation\" strings" },
        // An enumeration takes only its own values; a template must be given and exist, also
        // when a step copies it while the scene is made.
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Switch", "position": 3 } ] } ] })",
          "scene.json: /A: Switch.position: expected a number from 0 to 2, found 3" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Switch", "position": -1 } ] } ] })",
          "scene.json: /A: Switch.position: expected a number from 0 to 2, found -1" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Copier" } ] } ] })",
          "scene.json: /A: Copier.prefab: must be given, found nothing" },
        { R"({ "nodes": [ { "name": "A", "components": [ { "class": "Copier", "prefab": "Nope" } ] } ] })",
          "scene.json: /A: Copier.prefab: no template named 'Nope'" },
        { R"({ "templates": { "Outer": { "name": "Outer", "components": [ { "class": "Copier" } ] } },
              "nodes": [ { "name": "A", "components": [ { "class": "Copier", "prefab": "Outer" } ] } ] })",
          "scene.json: templates.Outer/Outer: Copier.prefab: must be given, found nothing" },
        { R"({ "templates": { "Outer": { "name": "Outer",
                 "components": [ { "class": "Switch", "position": 7 } ] } },
              "nodes": [ { "name": "A", "components": [ { "class": "Copier", "prefab": "Outer" } ] } ] })",
          "scene.json: templates.Outer/Outer: Switch.position: expected a number from 0 to 2, found 7" },
    };
    // LoadError makes a new scene for each case, so nodes left from one failed load cannot affect
    // the next.
    for (const Case& c : cases)
        EXPECT_THAT(LoadError(c.json), HasSubstr(c.expected)) << c.json;
}

TEST_F(SceneLoaderTest, FilesThatAreNoJsonAreSceneErrors) {
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("duas-loader-" + std::to_string(::getpid()) + ".json");
    // A syntax error, and valid syntax with a number no double holds.
    for (const char* text : { R"({ "nodes": [)", R"({ "nodes": [ { "name": "A", "active": 1e999 } ] })" }) {
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before LoadFile opens it. Opening it again in the second
        // round cuts off the earlier text.
        std::ofstream(file) << text;
        Scene fresh;
        try {
            SceneLoader::LoadFile(fresh, file);
            ADD_FAILURE() << "loaded " << text;
        } catch (const SceneError& error) {
            // The message has to begin with the whole path, because the parser knows nothing of
            // the file its text came from.
            EXPECT_THAT(error.what(), HasSubstr(file.string() + ": not valid JSON")) << text;
        } catch (const std::exception& error) {
            // Catches a parser exception that got through unconverted and reports it with its
            // text, where an uncaught one would end the test before the file is removed.
            ADD_FAILURE() << text << ": not a SceneError: " << error.what();
        }
    }
    std::filesystem::remove(file);
}

TEST_F(SceneLoaderTest, NoStepRunsBeforeEveryFieldIsSet) {
    // Create and enable read fields of nodes that come later in the description.
    struct Checker : Counter {
        // Three outcomes can be told apart: -1 means the create step never ran, -2 that it ran
        // before partner was set, and 0 that partner was there but its own count was not yet read.
        int seenAtCreate { -1 };
        void OnCreate() override { seenAtCreate = partner ? partner->count : -2; }
        static void Describe(ClassTable<Checker>& table) { table.Inherit<Counter>(); }
    };
    // The class is local to this test, so it cannot be registered with the others in
    // SetUpTestSuite.
    ClassRegistry::Instance().Add<Checker>("Checker");
    // The order matters: "First" reads from "Last", so a loader that finished one node before
    // starting the next could not give 42.
    Load(
        R"({ "nodes": [ { "name": "First", "components": [ { "class": "Checker", "partner": "Last:Counter" } ] },
                         { "name": "Last", "components": [ { "class": "Counter", "count": 42 } ] } ] })");
    EXPECT_EQ(scene.Root().Find("First")->GetComponent<Checker>()->seenAtCreate, 42);
}

// "path:Class" finds a component whose class is that class or derives from it, the first
// one on the node, as GetComponent does in code; a base is never taken for a derived class.
TEST_F(SceneLoaderTest, ComponentReferencesMatchDerivedClasses) {
    struct Case {
        const char* components; // of node B
        const char* reference;
        int expected; // index of the component on B
    };
    // In the second case the BigCounter at index 0 wins although an exact Counter follows it:
    // position on the node decides, not closeness of class. In the third the plain Counter at
    // index 0 is passed over, since it is no BigCounter.
    const Case cases[] = {
        { R"([ { "class": "BigCounter" } ])", "B:Counter", 0 },
        { R"([ { "class": "BigCounter" }, { "class": "Counter" } ])", "B:Counter", 0 },
        { R"([ { "class": "Counter" }, { "class": "BigCounter" } ])", "B:BigCounter", 1 },
        { R"([ { "class": "Counter" }, { "class": "BigCounter" } ])", "B:Counter", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.components) + " " + c.reference);
        // The same reference goes in as a field and as a binding's target, so both ways of looking
        // up a component are held to the same rule.
        std::string json = std::string(R"({ "nodes": [ { "name": "A", "components": [ { "class": "Counter",
              "partner": ")") +
                           c.reference + R"(", "onChanged": [ { "target": ")" + c.reference +
                           R"(", "operation": "Add", "argument": 4 } ] } ] },
              { "name": "B", "components": )" +
                           c.components + " } ] }";
        Scene fresh;
        SceneLoader::Load(fresh, Json::parse(json), "scene.json");
        auto& a = *fresh.Root().Find("A")->GetComponent<Counter>();
        // Taken by index and not by class, so the expected component is found without the lookup
        // that is being tested.
        Component& expected = fresh.Root().Find("B")->ComponentAt(c.expected);
        EXPECT_EQ(a.partner.Get(), &expected);
        a.onChanged.Invoke();
        // The count starts at 0 and one Add(4) makes it 4, which shows that the binding reached
        // this very component and not its neighbour. The cast is needed because ComponentAt
        // returns the base class; it throws if the component is no Counter.
        EXPECT_EQ(dynamic_cast<Counter&>(expected).count, 4);
    }

    EXPECT_THAT(LoadError(R"({ "nodes": [ { "name": "A", "components": [ { "class": "Counter",
                                 "partner": "B:BigCounter" } ] },
                               { "name": "B", "components": [ { "class": "Counter" } ] } ] })"),
                HasSubstr("scene.json: /A: Counter.partner: node 'B' has no component of class BigCounter"));
}
