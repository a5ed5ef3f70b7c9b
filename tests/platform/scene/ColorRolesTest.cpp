/*
 * Loads small JSON scenes whose colour fields name a palette role with "@" and checks that a
 * switch of palette rewrites those fields while literal colours stay. The fixture registers one
 * component class so that descriptions can name it, and owns the scene that Load fills. The
 * switching tests then take the ColorRoles of that scene and call Use. Faulty palettes and unknown
 * roles go into scenes of their own, where the text of the SceneError is compared.
 */
#include "platform/scene/ColorRoles.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace engine;
using ::testing::HasSubstr;

namespace {

// Two fields of the same type, so one can take a role and the other a literal colour in the same
// component.
class Tinted : public Component {
public:
    Color tint {};
    Color fixed {};
    static void Describe(ClassTable<Tinted>& table) {
        table.Field("tint", &Tinted::tint).Field("fixed", &Tinted::fixed);
    }
};

// The two inks repeat the "ink" bytes of Palettes below, #3B2A1A and #EFE4D2; a change to one
// place needs the other.
const Color LightInk = Color::FromBytes(0x3B, 0x2A, 0x1A);
const Color DarkInk = Color::FromBytes(0xEF, 0xE4, 0xD2);
// Serves both as the literal "#112233" in the description and as the fallback handed to
// ColorRoles::Get.
const Color Fixed = Color::FromBytes(0x11, 0x22, 0x33);

class ColorRolesTest : public ::testing::Test {
protected:
    // GoogleTest builds a fixture for each test, so one run of the binary adds the same class
    // under the same name repeatedly, and the registry has to accept that.
    ColorRolesTest() { ClassRegistry::Instance().Add<Tinted>("Tinted"); }

    void Load(const std::string& json) { SceneLoader::Load(scene, Json::parse(json), "scene.json"); }
    Tinted& At(const std::string& path) {
        Node* node = scene.Root().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<Tinted>();
    }

    Scene scene;
};

// A bare member without the outer braces: the tests put "{" before it and go on with a comma after
// it.
const char* Palettes = R"("palettes": {
    "light": { "ink": "#3B2A1A", "paper": "#F5ECDC" },
    "dark": { "ink": "#EFE4D2", "paper": "#1E1813" } })";

TEST_F(ColorRolesTest, RoleFieldsFollowThePaletteInUseInCopiesMadeBeforeAndAfterAndLiteralsStay) {
    Load(std::string("{") + Palettes + R"(,
        "templates": { "Card": { "name": "Card", "components": [ { "class": "Tinted", "tint": "@ink" } ] } },
        "nodes": [ { "name": "A", "components": [ { "class": "Tinted", "tint": "@ink", "fixed": "#112233" } ] } ] })");
    ColorRoles& roles = ColorRoles::Of(scene);
    EXPECT_EQ(roles.Current(), "light");
    EXPECT_EQ(At("A").tint, LightInk);
    // One copy lives through the switch; the other is destroyed just before it, with no EndFrame
    // between, so the switch has to cope with a role field whose component is on its way out.
    Node& before = scene.Instantiate(*scene.FindTemplate("Card"), scene.Root());
    Node& gone = scene.Instantiate(*scene.FindTemplate("Card"), scene.Root());
    scene.Destroy(gone);

    ASSERT_TRUE(roles.Use("dark"));
    EXPECT_EQ(At("A").tint, DarkInk);
    EXPECT_EQ(At("A").fixed, Fixed);
    EXPECT_EQ(before.GetComponent<Tinted>()->tint, DarkInk);
    // Made while "dark" is in use, this copy starts dark and later turns light with the rest, so
    // it holds on to its role and not merely to the colour it was given.
    Node& after = scene.Instantiate(*scene.FindTemplate("Card"), scene.Root());
    EXPECT_EQ(after.GetComponent<Tinted>()->tint, DarkInk);

    // A palette the description lacks changes nothing.
    std::uint64_t revision = roles.Revision();
    EXPECT_FALSE(roles.Use("sepia"));
    EXPECT_EQ(roles.Revision(), revision);
    EXPECT_EQ(At("A").tint, DarkInk);
    ASSERT_TRUE(roles.Use("light"));
    EXPECT_EQ(after.GetComponent<Tinted>()->tint, LightInk);
    // Get reads the palette in use, here "light" again, and returns the caller's colour for a role
    // that does not exist.
    EXPECT_EQ(ColorRoles::Get(scene, "paper", Fixed), Color::FromBytes(0xF5, 0xEC, 0xDC));
    EXPECT_EQ(ColorRoles::Get(scene, "nothing", Fixed), Fixed);
}

TEST_F(ColorRolesTest, BrokenPalettesAndUnknownRolesNameWhatIsWrong) {
    struct Case {
        std::string json;
        const char* error;
    };
    const std::string node =
        R"("nodes": [ { "name": "A", "components": [ { "class": "Tinted", "tint": "@ink" } ] } ])";
    // The last five descriptions have no nodes at all: palettes are checked even if no field uses
    // them. "#3B2A1" has five digits, which fits neither the six nor the eight digit form.
    const Case cases[] = {
        { "{" + node + "}",
          "scene.json: /A: Tinted.tint: no colour role 'ink' in the palettes (the description has none)" },
        { std::string("{") + Palettes +
              R"(, "nodes": [ { "name": "A", "components": [ { "class": "Tinted", "tint": "@inc" } ] } ] })",
          "scene.json: /A: Tinted.tint: no colour role 'inc' in the palettes (known: ink, paper)" },
        { R"({ "palettes": { "light": { "ink": "#3B2A1A" }, "dark": { "paper": "#000000" } } })",
          "scene.json: /: palettes.dark: lacks the role 'ink' that the first palette has" },
        { R"({ "palettes": { "light": { "ink": "#3B2A1A" }, "dark": { "ink": "#000000", "paper": "#000000" } } })",
          "scene.json: /: palettes.dark: has the role 'paper' that the first palette lacks" },
        { R"({ "palettes": { "light": { "ink": "@paper" } } })",
          "scene.json: /: palettes.light.ink: a palette's colour is \"#rrggbb\" or \"#rrggbbaa\", not "
          "another role" },
        { R"({ "palettes": { "light": { "ink": "#3B2A1" } } })",
          "scene.json: /: palettes.light.ink: expected a colour" },
        { R"({ "palettes": [] })", "scene.json: /: palettes: expected an object of palettes by name" },
    };
    for (const Case& c : cases) {
        Scene fresh;
        try {
            SceneLoader::Load(fresh, Json::parse(c.json), "scene.json");
            ADD_FAILURE() << "loaded: " << c.json;
        } catch (const SceneError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.error)) << c.json;
        }
    }
}

} // namespace

// The colours are written in place, so the switch itself counts as a change of the scene: a
// loop waiting on a still screen draws the new palette. Using the palette in use is none.
TEST_F(ColorRolesTest, ASwitchOfPaletteIsAChangeOfTheScene) {
    Load(std::string("{") + Palettes + R"(,
        "nodes": [ { "name": "A", "components": [ { "class": "Tinted", "tint": "@ink" } ] } ] })");
    ColorRoles& roles = ColorRoles::Of(scene);
    // The count is static and not tied to this scene, so only its movement from here on means
    // something.
    std::uint64_t before = SceneChanges::Count();
    ASSERT_TRUE(roles.Use("light"));
    EXPECT_EQ(SceneChanges::Count(), before);
    ASSERT_TRUE(roles.Use("dark"));
    EXPECT_GT(SceneChanges::Count(), before);
}
