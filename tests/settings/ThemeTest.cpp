/*
 * Checks that a chosen theme recolours the scene, outlives a restart, and gives way to light when
 * the stored value is no theme. The fixture loads a small scene on a temporary preferences folder,
 * and Start() replaces that scene while keeping the store, as a restart of the app would. Colours
 * are read back from the picture, so a test sees the palette's effect as well as the theme's name.
 * Choices are written off the frame thread, so FinishThemeWrite has to come before the key is
 * read.
 */
#include "settings/Theme.h"
#include "platform/scene/Json.h"
#include "settings/SettingsClasses.h"
#include "settings/ThemeControl.h"

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/ColorRoles.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Image.h"
#include "tests/support/ExpectLoggedError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using settings::Theme;

// The same colours as "ink" in the palettes of Description below: 0x3B, 0x2A, 0x1A is #3B2A1A.
// Change them together.
const engine::Color LightInk = engine::Color::FromBytes(0x3B, 0x2A, 0x1A);
const engine::Color DarkInk = engine::Color::FromBytes(0xEF, 0xE4, 0xD2);

// An app's scene reduced to the theme: its control, and a picture tinted by a role.
const char* Description = R"({
    "palettes": { "light": { "ink": "#3B2A1A" }, "dark": { "ink": "#EFE4D2" } },
    "nodes": [ { "name": "App", "components": [ { "class": "ThemeControl" } ] },
               { "name": "Icon", "components": [ { "class": "Image", "color": "@ink" } ] } ] })";

// Holds store and scene as optionals: the store can only be built once the constructor has made
// its folder, and the scene is built again at each start.
class ThemeTest : public ::testing::Test {
protected:
    ThemeTest() {
        // The loader creates components by their class names, so the classes must be registered
        // before Start() loads the description.
        engine::RegisterUiClasses(engine::ClassRegistry::Instance());
        RegisterSettingsClasses(engine::ClassRegistry::Instance());
        // mkdtemp replaces the six X in place and creates the folder, which is why it gets the
        // string's own writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "duas-theme-XXXXXX").string();
        _folder = mkdtemp(pattern.data());
        store.emplace(_folder);
    }
    ~ThemeTest() override {
        // Members are destroyed only after this body, so the scene is ended by hand before the
        // folder under its store is removed.
        _scene.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // A start of the app on the preferences as they stand.
    engine::Scene& Start() {
        // Ends the previous scene, so a reference from an earlier Start() is dead from here on:
        // after second is taken, first must not be used.
        _scene.reset();
        _scene.emplace();
        // Comes before the load, because the stored theme is taken up while the scene loads;
        // nothing after it restores one.
        _scene->SetPreferences(&*store);
        engine::SceneLoader::Load(*_scene, engine::Json::parse(Description), "scene.json");
        return *_scene;
    }
    engine::Color IconColor() {
        return _scene->Root().Find("Icon")->GetComponent<engine::Image>()->GetColor();
    }

    std::optional<engine::PreferencesStore> store;

private:
    std::filesystem::path _folder;
    std::optional<engine::Scene> _scene;
};

TEST_F(ThemeTest, AFirstStartIsLightAndWritesNothingAChoiceIsKeptAndTheNextStartUsesIt) {
    engine::Scene& first = Start();
    EXPECT_EQ(settings::CurrentTheme(first), Theme::Light);
    EXPECT_EQ(IconColor(), LightInk);
    EXPECT_FALSE(store->HasKey(settings::ThemeKey));

    settings::SetTheme(first, Theme::Dark);
    EXPECT_EQ(IconColor(), DarkInk);
    // Waits for the background write; read without it, the key might not be there yet.
    settings::FinishThemeWrite(first);
    EXPECT_EQ(store->ReadString(settings::ThemeKey), "dark");

    engine::Scene& second = Start();
    EXPECT_EQ(settings::CurrentTheme(second), Theme::Dark);
    EXPECT_EQ(IconColor(), DarkInk);
    settings::ToggleTheme(second);
    EXPECT_EQ(settings::CurrentTheme(second), Theme::Light);
    EXPECT_EQ(IconColor(), LightInk);
    settings::FinishThemeWrite(second);
    EXPECT_EQ(store->ReadString(settings::ThemeKey), "light");
    // Written off the frame thread, choices made faster than the disk keeps them: the last stays.
    for (int i = 0; i < 7; ++i)
        settings::ToggleTheme(second);
    // Seven toggles from light end on dark, while the file held "light" before them. An even
    // number would end where it began and could not show a lost last write.
    settings::FinishThemeWrite(second);
    EXPECT_EQ(settings::CurrentTheme(second), Theme::Dark);
    EXPECT_EQ(store->ReadString(settings::ThemeKey), "dark");
}

TEST_F(ThemeTest, AStoredValueThatIsNoThemeFallsBackToLightWithOneLineNamingTheKey) {
    struct Case {
        const char* stored;
        Theme expected;
        int lines;
    };
    // The match is exact: a capital letter or a trailing newline is enough to make the value no
    // theme.
    const Case cases[] = {
        { "dark", Theme::Dark, 0 },    { "light", Theme::Light, 0 }, { "Dark", Theme::Light, 1 },
        { "dark\n", Theme::Light, 1 }, { "", Theme::Light, 1 },      { "1", Theme::Light, 1 },
    };
    for (const Case& c : cases) {
        store->WriteString(settings::ThemeKey, c.stored);
        // Optional because a declaration that meets no line fails the test. For the good values
        // none is made, and a stray error line then fails the test by itself.
        std::optional<ExpectLoggedError> fellBack;
        if (c.lines > 0)
            fellBack.emplace("preferences: Theme");
        engine::Scene& scene = Start();
        EXPECT_EQ(settings::CurrentTheme(scene), c.expected) << '"' << c.stored << '"';
        EXPECT_EQ(IconColor(), c.expected == Theme::Dark ? DarkInk : LightInk) << '"' << c.stored << '"';
        EXPECT_EQ(fellBack ? static_cast<int>(fellBack->Lines().size()) : 0, c.lines)
            << '"' << c.stored << '"';
    }
    // A key that is no file cannot be read: light, and one line.
    std::filesystem::remove(store->Folder() / settings::ThemeKey);
    // A directory where the key's file was. The file had to go first, as both cannot have the same
    // name.
    std::filesystem::create_directory(store->Folder() / settings::ThemeKey);
    ExpectLoggedError fellBack("preferences: Theme");
    EXPECT_EQ(settings::CurrentTheme(Start()), Theme::Light);
    EXPECT_EQ(fellBack.Lines().size(), 1U);
}

TEST_F(ThemeTest, TheControlSetsAndTogglesAndRefusesANumberThatIsNoTheme) {
    engine::Scene& scene = Start();
    auto* control = scene.Root().Find("App")->GetComponent<settings::ThemeControl>();
    // The control takes the theme as a number: 1 is dark, and 2 is the first one refused.
    control->SetTheme(1);
    EXPECT_EQ(settings::CurrentTheme(scene), Theme::Dark);
    control->Toggle();
    EXPECT_EQ(settings::CurrentTheme(scene), Theme::Light);
    EXPECT_THROW(control->SetTheme(2), std::out_of_range);
    EXPECT_EQ(settings::CurrentTheme(scene), Theme::Light);
    // The refusal must leave the palette alone too, not just the theme that CurrentTheme reports.
    EXPECT_EQ(engine::ColorRoles::Of(scene).Current(), "light");
}

} // namespace
