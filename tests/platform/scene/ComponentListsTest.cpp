#include "StepRecorder.h"

#include "platform/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::Journal;
using engine::testing::StepRecorder;
using ::testing::ElementsAreArray;

namespace {

class Marker : public Component {};

// Records, as it is freed, whether the scene's lists still hand out a component freed
// before it.
class FreeProbe : public Component {
public:
    static inline std::set<const Component*>* freed = nullptr;
    static inline int staleFinds = 0;
    ~FreeProbe() override {
        if (!freed)
            return;
        if (Marker* found = GetScene().FindOne<Marker>(); found && freed->contains(found))
            ++staleFinds;
        freed->insert(this);
    }
};

class FreedMarker : public Marker {
public:
    ~FreedMarker() override {
        if (FreeProbe::freed)
            FreeProbe::freed->insert(this);
    }
};

// Drops a detached tree it holds from its frame step.
class TreeDropper : public Component {
public:
    std::unique_ptr<Node> held;

protected:
    void OnFrame() override { held.reset(); }
};

// Nodes N0..N5 under the root, each with a recorder and a marker; N1 has a child C1 with
// a recorder and a marker.
struct Row {
    Scene scene;
    std::vector<Node*> nodes;
    Row() {
        for (int i = 0; i < 6; ++i) {
            Node& node = scene.Root().AddChild("N" + std::to_string(i));
            node.AddComponent<StepRecorder>();
            node.AddComponent<Marker>();
            nodes.push_back(&node);
        }
        Node& child = nodes[1]->AddChild("C1");
        child.AddComponent<StepRecorder>();
        child.AddComponent<Marker>();
        scene.RunStartSteps();
    }
};

} // namespace

TEST(ComponentLists, RemovalsInAnyOrderKeepTheOthersInTheOrderOfCreation) {
    struct Case {
        const char* name;
        std::vector<int> destroyed;
        std::vector<std::string> frames;
        std::size_t live;
    };
    const std::vector<Case> cases {
        { "none", {}, { "N0", "N1", "N2", "N3", "N4", "N5", "C1" }, 14 },
        { "first and last", { 0, 5 }, { "N1", "N2", "N3", "N4", "C1" }, 10 },
        { "from the back", { 4, 3, 2 }, { "N0", "N1", "N5", "C1" }, 8 },
        { "a parent with its child", { 1 }, { "N0", "N2", "N3", "N4", "N5" }, 10 },
        { "every node", { 2, 0, 4, 1, 5, 3 }, {}, 0 },
    };
    for (const Case& c : cases) {
        Row row;
        Journal journal;
        for (int index : c.destroyed)
            row.scene.Destroy(*row.nodes[static_cast<std::size_t>(index)]);
        EXPECT_EQ(row.scene.LiveComponentCount(), 14U)
            << c.name << ": destroyed ones count until the frame ends";
        row.scene.EndFrame();
        journal.Take();

        row.scene.RunFrameSteps();
        std::vector<std::string> expected;
        for (const auto& name : c.frames)
            expected.push_back(name + ".frame");
        EXPECT_THAT(journal.Take(), ElementsAreArray(expected)) << c.name;
        EXPECT_EQ(row.scene.LiveComponentCount(), c.live) << c.name;
        Marker* first = row.scene.FindOne<Marker>();
        if (c.frames.empty())
            EXPECT_EQ(first, nullptr) << c.name;
        else
            EXPECT_EQ(first ? first->Owner().Name() : "", c.frames.front()) << c.name;

        // New components go after the survivors, whatever was removed before them.
        Node& late = row.scene.Root().AddChild("Late");
        late.AddComponent<StepRecorder>();
        row.scene.RunStartSteps();
        journal.Take();
        row.scene.RunFrameSteps();
        expected.push_back("Late.frame");
        EXPECT_THAT(journal.Take(), ElementsAreArray(expected)) << c.name;
    }
}

TEST(ComponentLists, WhatAFrameLearntOfAComponentStaysWithItWhenTheGapsClose) {
    // Markers have no frame step of their own: the first frame finds that out and later
    // walks pass over them. Closing the gap left by "Quiet" shifts every survivor by one.
    Scene scene;
    Journal journal;
    for (const char* name : { "Quiet", "A", "Marked", "B" }) {
        Node& node = scene.Root().AddChild(name);
        if (std::string(name) == "A" || std::string(name) == "B")
            node.AddComponent<StepRecorder>();
        else
            node.AddComponent<Marker>();
    }
    scene.RunStartSteps();
    scene.RunFrameSteps();
    journal.Take();

    scene.Destroy(scene.Root().Child(0));
    scene.EndFrame();
    scene.RunFrameSteps();
    EXPECT_THAT(journal.Take(), ElementsAreArray({ "A.frame", "B.frame" }));
}

TEST(ComponentLists, ADetachedTreeFreedDuringAWalkDoesNotCostALaterComponentItsStep) {
    Scene scene;
    Journal journal;
    // The detached tree's recorder is listed before the dropper, the dropper before "After".
    std::unique_ptr<Node> detached = scene.CreateNode("Detached");
    detached->AddComponent<StepRecorder>();
    Node& holder = scene.Root().AddChild("Holder");
    auto& dropper = holder.AddComponent<TreeDropper>();
    dropper.held = std::move(detached);
    scene.Root().AddChild("After").AddComponent<StepRecorder>();
    scene.RunStartSteps();
    journal.Take();

    scene.RunFrameSteps();
    EXPECT_THAT(journal.Take(), ElementsAreArray({ "After.frame" }));
    EXPECT_EQ(scene.LiveComponentCount(), 2U);
    scene.EndFrame();
    scene.RunFrameSteps();
    EXPECT_THAT(journal.Take(), ElementsAreArray({ "After.frame" }));
}

TEST(ComponentLists, TheSceneGoingNeverHandsOutAComponentAlreadyFreed) {
    std::set<const Component*> freed;
    FreeProbe::freed = &freed;
    FreeProbe::staleFinds = 0;
    {
        Scene scene;
        // A deep chain and a wide row, each node with a marker and a probe, some destroyed
        // and still waiting in the graveyard when the scene goes.
        Node* parent = &scene.Root();
        for (int i = 0; i < 20; ++i) {
            parent = &parent->AddChild("Deep" + std::to_string(i));
            parent->AddComponent<FreedMarker>();
            parent->AddComponent<FreeProbe>();
        }
        for (int i = 0; i < 50; ++i) {
            Node& node = scene.Root().AddChild("Wide" + std::to_string(i));
            node.AddComponent<FreeProbe>();
            node.AddComponent<FreedMarker>();
            if (i % 7 == 3)
                scene.Destroy(node);
        }
        EXPECT_EQ(scene.LiveComponentCount(), 140U);
    }
    EXPECT_EQ(freed.size(), 140U);
    EXPECT_EQ(FreeProbe::staleFinds, 0);
    FreeProbe::freed = nullptr;
}
