/*
 * Checks what destroying a node does to its components, to references held elsewhere and to tree
 * walks already under way, along with plain tree lookups. Each test builds a small tree in its own
 * scene, destroys or deactivates part of it and then looks at references, child counts and the
 * journal lines written by the recorders. Destruction has two stages: Destroy disables the tree
 * and makes references read absent at once, while EndFrame finishes the removal. Calling
 * journal.Take() and ignoring the result drops the lines of the set-up, so it has to come right
 * before the action under test.
 */
#include "StepRecorder.h"

#include "platform/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Journal;
using engine::testing::StepRecorder;
using ::testing::ElementsAre;

namespace {

class Marker : public Component {};

// Destroys its own node from its frame step, then keeps using itself.
class SelfDestroyer : public Component {
public:
    // Reaches 1 when the step carries on past Destroy; a second frame step on the same component
    // would make it 2.
    int framesAfterDestroy { 0 };

protected:
    // Reads the owner and writes a member after Destroy, so the scene has to keep both the node
    // and this component alive until the step has returned.
    void OnFrame() override {
        GetScene().Destroy(Owner());
        ++framesAfterDestroy;
        _name = Owner().Name() + " destroyed";
    }

private:
    std::string _name;
};

// Destroys another node from its enable or its disable step, as a component tidying up
// a sibling would.
class SiblingDestroyer : public StepRecorder {
public:
    // Being a reference, this turns absent once its node is destroyed, so the checks below cannot
    // destroy the same node twice.
    Ref<Node> target;
    bool onEnable { true };

protected:
    // The base step comes first, so this component's own "enable" line stands before the "disable"
    // line that the destruction causes.
    void OnEnable() override {
        StepRecorder::OnEnable();
        if (onEnable && target)
            GetScene().Destroy(*target);
    }
    void OnDisable() override {
        StepRecorder::OnDisable();
        if (!onEnable && target)
            GetScene().Destroy(*target);
    }
};

} // namespace

TEST(Destroy, DisablesChildrenFirstAndEveryReferenceReadsAbsent) {
    Scene scene;
    Journal journal;
    Node& a = scene.Root().AddChild("A");
    Node& b = a.AddChild("B");
    a.AddComponent<StepRecorder>();
    auto& recorder = b.AddComponent<StepRecorder>();
    Ref<Node> refA(a), refB(b);
    Ref<StepRecorder> refRecorder(recorder);
    journal.Take();

    scene.Destroy(a);

    // B hangs under A, so its recorder is disabled before the one on A.
    EXPECT_THAT(journal.Take(), ElementsAre("B.disable", "A.disable"));
    // These hold before EndFrame has run: references go absent with Destroy itself, not with the
    // later removal.
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_EQ(refRecorder.Get(), nullptr);
    EXPECT_THROW(refRecorder.Require(), MissingReference);
    EXPECT_EQ(scene.Root().ChildCount(), 0);
    scene.EndFrame();
    EXPECT_FALSE(refB);
}

TEST(Destroy, StepRunningOnTheDestroyedNodeFinishesAndNothingRunsOnItAgain) {
    Scene scene;
    Journal journal;
    Node& node = scene.Root().AddChild("Doomed");
    // The destroyer is added before the recorder, so its frame step comes first and the recorder
    // is already disabled when its turn would come.
    auto& destroyer = node.AddComponent<SelfDestroyer>();
    node.AddComponent<StepRecorder>();
    Ref<SelfDestroyer> ref(destroyer);
    scene.RunStartSteps();
    journal.Take();

    scene.RunFrameSteps();
    // Reading through the plain reference works here because EndFrame has not run yet; after it,
    // the test asks through ref instead.
    EXPECT_EQ(destroyer.framesAfterDestroy, 1);
    // The recorder behind it on the same node was destroyed before its turn.
    EXPECT_THAT(journal.Take(), ElementsAre("Doomed.disable"));
    scene.EndFrame();
    scene.RunFrameSteps();
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.LiveComponentCount(), 0U);
}

TEST(Destroy, FindOneSkipsDestroyedAndInactiveInstances) {
    Scene scene;
    Node& first = scene.Root().AddChild("First");
    auto& firstMarker = first.AddComponent<Marker>();
    Node& second = scene.Root().AddChild("Second");
    auto& secondMarker = second.AddComponent<Marker>();

    EXPECT_EQ(scene.FindOne<Marker>(), &firstMarker);
    // No EndFrame follows, so the next lookup shows that a destroyed instance is passed over at
    // once.
    scene.Destroy(first);
    EXPECT_EQ(scene.FindOne<Marker>(), &secondMarker);
    second.SetActive(false);
    EXPECT_EQ(scene.FindOne<Marker>(), nullptr);
}

TEST(Tree, ChildrenByIndexParentsAndComponentLookup) {
    Scene scene;
    Node& a = scene.Root().AddChild("A");
    Node& b = a.AddChild("B");
    Node& c = a.AddChild("C");
    auto& marker = c.AddComponent<Marker>();

    EXPECT_EQ(&a.Child(0), &b);
    EXPECT_EQ(&a.Child(1), &c);
    // With two children the valid indices are 0 and 1; one past the end and a negative index both
    // throw.
    EXPECT_THROW(a.Child(2), std::out_of_range);
    EXPECT_THROW(a.Child(-1), std::out_of_range);
    EXPECT_EQ(c.Parent(), &a);
    EXPECT_EQ(a.Parent(), &scene.Root());
    EXPECT_EQ(scene.Root().Parent(), nullptr);
    EXPECT_EQ(c.GetComponent<Marker>(), &marker);
    EXPECT_EQ(b.GetComponent<Marker>(), nullptr);
    // Path starts with a slash and leaves out the root's name, whereas the text given to Find
    // below is relative to the node asked.
    EXPECT_EQ(c.Path(), "/A/C");
    EXPECT_EQ(scene.Root().Find("A/C"), &c);
    EXPECT_EQ(scene.Root().Find("A/X"), nullptr);
}

TEST(Destroy, ReferencesOutliveTheirSceneAndReadAbsent) {
    Ref<Marker> marker;
    {
        Scene scene;
        marker = &scene.Root().AddChild("Short-lived").AddComponent<Marker>();
        EXPECT_TRUE(marker);
    }
    EXPECT_FALSE(marker);
}

// Parent P with children A, B, C; B's step destroys A, which shifts the children under
// the walk. C must still get its steps.
TEST(Destroy, SiblingDestroyedDuringAWalkDoesNotMakeTheWalkSkipTheNext) {
    struct Case {
        bool onEnable;
        std::vector<std::string> expected;
    };
    // On activation A is already enabled when B's enable step destroys it, so "A.disable" follows
    // "B.enable", and C moves from index 2 to 1 during the walk. On deactivation A is disabled
    // before B destroys it and must not be disabled a second time.
    const Case cases[] = {
        { true,
          { "P.create", "P.enable", "A.create", "A.enable", "B.create", "B.enable", "A.disable", "C.create",
            "C.enable" } },
        { false, { "A.disable", "B.disable", "C.disable", "P.disable" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onEnable ? "activation" : "deactivation");
        Scene scene;
        Journal journal;
        Node& p = scene.Root().AddChild("P");
        // Starts P in the opposite state, so that the later SetActive call really walks the
        // children.
        p.SetActive(!c.onEnable);
        p.AddComponent<StepRecorder>();
        Node& a = p.AddChild("A");
        a.AddComponent<StepRecorder>();
        Node& b = p.AddChild("B");
        auto& destroyer = b.AddComponent<SiblingDestroyer>();
        // Set after the component is added: under an active P its enable step has run by then,
        // with onEnable still true, and only the empty target kept it from destroying anything.
        destroyer.target = a;
        destroyer.onEnable = c.onEnable;
        Node& child = p.AddChild("C");
        auto& last = child.AddComponent<StepRecorder>();
        journal.Take();

        p.SetActive(c.onEnable);

        EXPECT_EQ(journal.Take(), c.expected);
        EXPECT_EQ(last.IsEnabled(), c.onEnable);
        EXPECT_EQ(last.IsCreated(), true);
        EXPECT_EQ(child.ActiveInScene(), c.onEnable);
        // A has left the child list although no EndFrame ran; B and C remain.
        EXPECT_EQ(p.ChildCount(), 2);
    }
}
