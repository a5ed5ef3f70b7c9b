/*
 * Checks the order in which a scene delivers lifecycle steps to components as nodes are activated,
 * deactivated, added, instantiated from templates and run through frames. The tests build small
 * trees whose nodes carry a StepRecorder, drive the scene, then compare what Journal::Take returns
 * with an exact sequence. Take also empties the journal, so a call whose result is dropped
 * separates setup steps from those under test.
 */
#include "StepRecorder.h"

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Journal;
using engine::testing::StepRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A (B (C)), every node with one recorder.
struct SmallTree {
    Scene scene;
    // Declared after scene, so it is destroyed first and any step sent during scene teardown is
    // dropped. It precedes the nodes because their initializers can already trigger steps.
    Journal journal;
    Node& a;
    Node& b;
    Node& c;

    explicit SmallTree(bool activeAtStart = true)
        : a(MakeNode(scene.Root(), "A", activeAtStart)), b(MakeNode(a, "B", true)),
          c(MakeNode(b, "C", true)) {
        journal.Take();
    }

    static Node& MakeNode(Node& parent, const char* name, bool active) {
        Node& node = parent.AddChild(name);
        // The flag is set before the recorder is added, since adding one to a node active in the
        // scene runs create and enable at once.
        node.SetActive(active);
        node.AddComponent<StepRecorder>();
        return node;
    }
};

} // namespace

TEST(StepOrder, ActivationRunsCreateAndEnableParentBeforeChildren) {
    SmallTree tree(false);
    tree.a.SetActive(true);
    EXPECT_THAT(tree.journal.Take(),
                ElementsAre("A.create", "A.enable", "B.create", "B.enable", "C.create", "C.enable"));
}

TEST(StepOrder, DeactivationDisablesChildrenBeforeParentAndReactivationOnlyEnables) {
    SmallTree tree;
    tree.a.SetActive(false);
    EXPECT_THAT(tree.journal.Take(), ElementsAre("C.disable", "B.disable", "A.disable"));
    // No create this time: each recorder had its own when the tree was built.
    tree.a.SetActive(true);
    EXPECT_THAT(tree.journal.Take(), ElementsAre("A.enable", "B.enable", "C.enable"));
}

TEST(StepOrder, NodeUnderInactiveParentWaitsForItsFirstActivation) {
    SmallTree tree;
    tree.b.SetActive(false);
    tree.journal.Take();
    // Late's own flag is true, but B above it is off, so its create waits for B and then falls
    // after C.enable.
    Node& late = SmallTree::MakeNode(tree.c, "Late", true);
    EXPECT_THAT(tree.journal.Take(), IsEmpty());
    EXPECT_FALSE(late.ActiveInScene());

    tree.b.SetActive(true);
    EXPECT_THAT(tree.journal.Take(), ElementsAre("B.enable", "C.enable", "Late.create", "Late.enable"));
}

TEST(StepOrder, InactiveOwnFlagKeepsSubtreeOutWhenAncestorActivates) {
    SmallTree tree(false);
    tree.b.SetActive(false);
    tree.a.SetActive(true);
    EXPECT_THAT(tree.journal.Take(), ElementsAre("A.create", "A.enable"));
    EXPECT_TRUE(tree.c.ActiveSelf());
    EXPECT_FALSE(tree.c.ActiveInScene());
}

TEST(StepOrder, StartRunsOnceBeforeFirstFrameThenFixedAndFrameStepsEachPass) {
    SmallTree tree;
    tree.scene.RunStartSteps();
    tree.scene.RunFixedSteps();
    tree.scene.RunFrameSteps();
    // Adds nothing, as all three recorders have started; the journal goes from C.frame straight to
    // A.frame.
    tree.scene.RunStartSteps();
    tree.scene.RunFrameSteps();
    EXPECT_THAT(tree.journal.Take(),
                ElementsAre("A.start", "B.start", "C.start", "A.fixed", "B.fixed", "C.fixed", "A.frame",
                            "B.frame", "C.frame", "A.frame", "B.frame", "C.frame"));
}

TEST(StepOrder, DisabledComponentsGetNoFrameStepsAndKeepTheirStart) {
    SmallTree tree;
    tree.scene.RunStartSteps();
    tree.b.SetActive(false);
    tree.journal.Take();
    tree.scene.RunFrameSteps();
    EXPECT_THAT(tree.journal.Take(), ElementsAre("A.frame"));
    tree.b.SetActive(true);
    // B and C started before they were disabled, so enabling them again brings no second start.
    tree.scene.RunStartSteps();
    tree.scene.RunFrameSteps();
    EXPECT_THAT(tree.journal.Take(), ElementsAre("B.enable", "C.enable", "A.frame", "B.frame", "C.frame"));
}

TEST(StepOrder, PauseResumeAndQuitReachEnabledComponents) {
    SmallTree tree;
    tree.c.SetActive(false);
    tree.journal.Take();
    tree.scene.BroadcastPause(true);
    tree.scene.BroadcastPause(false);
    tree.scene.BroadcastQuit();
    EXPECT_THAT(tree.journal.Take(),
                ElementsAre("A.pause", "B.pause", "A.resume", "B.resume", "A.quit", "B.quit"));
}

TEST(StepOrder, ComponentAddedToActiveNodeRunsCreateAndEnableInsideTheCall) {
    SmallTree tree;
    // B now holds two recorders, but entries carry only the node name; the single create and
    // enable pair shows the first one was not run again.
    tree.b.AddComponent<StepRecorder>();
    EXPECT_THAT(tree.journal.Take(), ElementsAre("B.create", "B.enable"));
}

class Instantiation : public ::testing::Test {
protected:
    void SetUp() override {
        // The template refers to its components by this string, so the class is registered before
        // Load reads the JSON.
        ClassRegistry::Instance().Add<StepRecorder>("StepRecorder");
        SceneLoader::Load(scene, Json::parse(R"({ "templates": { "Page": {
                              "name": "Page", "components": [ { "class": "StepRecorder" } ],
                              "children": [ { "name": "Body", "components": [ { "class": "StepRecorder" } ] } ] } },
                            "nodes": [ { "name": "Shown" }, { "name": "Hidden", "active": false } ] })"),
                          "test.json");
        journal.Take();
    }

    Scene scene;
    Journal journal;
};

TEST_F(Instantiation, UnderActiveParentRunsCreateAndEnableBeforeReturning) {
    Node& copy = scene.Instantiate(*scene.FindTemplate("Page"), *scene.Root().Find("Shown"));
    EXPECT_THAT(journal.Take(), ElementsAre("Page.create", "Page.enable", "Body.create", "Body.enable"));
    EXPECT_EQ(copy.Path(), "/Shown/Page");
}

TEST_F(Instantiation, UnderInactiveParentRunsNothingUntilActivated) {
    Node& hidden = *scene.Root().Find("Hidden");
    scene.Instantiate(*scene.FindTemplate("Page"), hidden);
    scene.Instantiate(*scene.FindTemplate("Page"), hidden);
    EXPECT_THAT(journal.Take(), IsEmpty());
    // Each copy finishes its whole subtree before the next begins. Body keeps its name in both,
    // since the two have different parents.
    hidden.SetActive(true);
    // The second copy is named apart from the first.
    EXPECT_THAT(journal.Take(), ElementsAre("Page.create", "Page.enable", "Body.create", "Body.enable",
                                            "Page1.create", "Page1.enable", "Body.create", "Body.enable"));
}
