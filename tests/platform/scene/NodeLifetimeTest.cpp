#include "platform/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace engine;
using ::testing::HasSubstr;

namespace {

class Marker : public Component {};

std::string ErrorOf(const std::function<void()>& attempt) {
    try {
        attempt();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

// A tree made by the scene but never attached, kept by its owner after the scene went: its
// destructor must not reach into the lists of the freed scene (AddressSanitizer saw that
// read), and nothing may reach the scene through it any more.
TEST(NodeLifetime, ATreeKeptPastItsSceneGoesWithoutIt) {
    std::unique_ptr<Node> kept;
    {
        Scene scene;
        kept = scene.CreateNode("Kept");
        kept->AddComponent<Marker>();
        kept->AddChild("Inner").AddComponent<Marker>();
        EXPECT_EQ(scene.LiveComponentCount(), 2U);
    }
    EXPECT_THAT(ErrorOf([&] { (void)kept->GetScene(); }), HasSubstr("the scene of node /Kept is gone"));
    EXPECT_THAT(ErrorOf([&] { kept->AddChild("Late"); }), HasSubstr("is gone"));
    EXPECT_THAT(ErrorOf([&] { kept->Child(0).AddComponent<Marker>(); }), HasSubstr("is gone"));
    EXPECT_EQ(kept->ChildCount(), 1);
    kept.reset();
}

// A tree hung under its own node or one of its descendants would own itself: a cycle that
// nothing frees and every walk up the tree runs round. The attempt fails, and the tree stays
// with its owner as it was.
TEST(NodeLifetime, ATreeCannotGoUnderItselfNorIntoAnotherScene) {
    Scene scene;
    Scene other;
    std::unique_ptr<Node> top = scene.CreateNode("Top");
    Node& child = top->AddChild("Child");
    Node& grandchild = child.AddChild("Grandchild");
    std::unique_ptr<Node> foreign = other.CreateNode("Foreign");

    struct Case {
        const char* what;
        std::function<std::string()> attempt;
        const char* said;
    };
    const Case cases[] = {
        { "under itself", [&] { return ErrorOf([&] { top->AttachChild(std::move(top)); }); },
          "node /Top cannot go under /Top, which lies inside it" },
        { "under its child", [&] { return ErrorOf([&] { child.AttachChild(std::move(top)); }); },
          "node /Top cannot go under /Top/Child, which lies inside it" },
        { "under its grandchild", [&] { return ErrorOf([&] { grandchild.AttachChild(std::move(top)); }); },
          "node /Top cannot go under /Top/Child/Grandchild, which lies inside it" },
        { "into another scene",
          [&] { return ErrorOf([&] { scene.Root().AttachChild(std::move(foreign)); }); },
          "node /Foreign belongs to another scene than " },
    };
    for (const Case& c : cases) {
        EXPECT_THAT(c.attempt(), HasSubstr(c.said)) << c.what;
        ASSERT_NE(top, nullptr) << c.what;
        ASSERT_NE(foreign, nullptr) << c.what;
        EXPECT_EQ(top->Parent(), nullptr) << c.what;
        EXPECT_EQ(&top->Child(0), &child) << c.what;
        EXPECT_EQ(&child.Child(0), &grandchild) << c.what;
        EXPECT_EQ(grandchild.ChildCount(), 0) << c.what;
    }

    // Both trees still go where they belong.
    scene.Root().AttachChild(std::move(top));
    other.Root().AttachChild(std::move(foreign));
    EXPECT_EQ(scene.Root().Find("Top/Child/Grandchild"), &grandchild);
    EXPECT_NE(other.Root().Find("Foreign"), nullptr);
}
