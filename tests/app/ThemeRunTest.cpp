// The theme switched while the app runs: everything drawn from the palette repaints at once,
// the book's pages and a saved copy alike, and the next start comes up in the same theme.

#include "AppRun.h"

#include "app/App.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptDriver.h"
#include "settings/Theme.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>

namespace {

// Start and Menu end in a slash so a child's name can follow directly, as in Start + "Book". Page
// and Copy have none, because they are also looked up as nodes themselves, and what is appended to
// them brings its own slash.
const std::string Start = "/Canvas/Chapters/Start/";
const std::string Menu = "/Canvas/Chapters/Menu/";
const std::string Page = "/Canvas/Chapters/Sections/Section/Pages/Page";
const std::string Copy = "/Canvas/Chapters/Saved/Section/Pages/Page";

// Runs script text against a session that is already open, so a test can put direct calls into the
// scene between two scripts. What the driver prints goes to a local stream and is dropped: results
// have to come from the files the script names in its dump and screenshot steps.
void Drive(const App::Session& app, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    engine::ScriptDriver(app.scene, app.hooks, out).Run(engine::ParseScript(in, "test"), "test");
}

// The dump holds channels as fractions of 1, and they are rounded rather than cut: 0xF5 is 245,
// stored as about 0.9608, and a product of 244.99 must still give 245. A fourth channel, if there
// is one, is not compared.
std::array<int, 3> Bytes(const nlohmann::json& color) {
    return { static_cast<int>(std::lround(color[0].get<double>() * 255)),
             static_cast<int>(std::lround(color[1].get<double>() * 255)),
             static_cast<int>(std::lround(color[2].get<double>() * 255)) };
}

std::array<int, 3> ColorAt(const nlohmann::json& dump, const std::string& path, const char* className) {
    return Bytes(ComponentAt(dump, path, className)["fields"]["color"]);
}

// x and y count from the top-left corner and must lie inside the picture. A file that cannot be
// loaded gives -1 in each channel, which equals no real colour, so the caller's comparison fails.
std::array<int, 3> PixelAt(const std::string& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded)
        return { -1, -1, -1 };
    // After this conversion the bytes of a pixel lie in the order R, G, B, A on any machine,
    // whatever format the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are stepped by pitch, not by width times 4, since a surface may pad its rows. For (6,
    // 1000) the offset is 1000 * pitch + 24 bytes.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch +
                    static_cast<std::ptrdiff_t>(x) * 4;
    // Copied out before the surface is freed, because p points into its pixels.
    std::array<int, 3> pixel { p[0], p[1], p[2] };
    SDL_FreeSurface(rgba);
    return pixel;
}

// The palettes' colours the checks read (tools/scene/build-scene).
struct Look {
    const char* theme;
    std::array<int, 3> background;
    std::array<int, 3> text;
    // Kept apart from text because the dark palette gives the two different values; in the light
    // one they are equal.
    std::array<int, 3> arabicInk;
    std::array<int, 3> icon;
};
const Look Light {
    "light", { 0xF5, 0xEC, 0xDC }, { 0x3B, 0x2A, 0x1A }, { 0x3B, 0x2A, 0x1A }, { 0x3B, 0x2A, 0x1A }
};
const Look Dark {
    "dark", { 0x1E, 0x18, 0x13 }, { 0xEF, 0xE4, 0xD2 }, { 0xEA, 0xDF, 0xCB }, { 0xEF, 0xE4, 0xD2 }
};

// The page and its saved copy, each in the look's colours; the screen's paper too.
void ExpectLook(const nlohmann::json& dump, const Look& look, const std::string& shot) {
    EXPECT_EQ(dump["theme"], look.theme);
    // Both paths are read from one dump although only the saved copy is open, so a page that is
    // off screen must have the colours too.
    for (const std::string& page : { Page, Copy }) {
        EXPECT_EQ(ColorAt(dump, page, "Image"), look.background) << page << " in " << look.theme;
        EXPECT_EQ(ColorAt(dump, page + "/Scroll/Content/Block1/Text", "TextLabel"), look.text) << page;
        EXPECT_EQ(ColorAt(dump, page + "/Bar/Counter", "TextLabel"), look.text) << page;
        EXPECT_EQ(ColorAt(dump, page + "/Scroll/Content/Arabic/Box", "Image"), look.arabicInk) << page;
        EXPECT_EQ(ColorAt(dump, page + "/Bar/ToMenu", "Image"), look.icon) << page;
        EXPECT_TRUE(
            ComponentAt(dump, page + "/Scroll/Content/Arabic/Box", "Image")["fields"]["mask"].get<bool>());
    }
    // The saved copy is on screen: between its blocks the paper shows.
    EXPECT_EQ(PixelAt(shot, 6, 1000), look.background) << shot;
}

TEST(ThemeRun, ASwitchRepaintsThePagesAndTheSavedCopyAtOnceAndTheNextStartKeepsIt) {
    Workspace w;
    AppOptions options;
    options.headless = true;
    options.prefs = w.folder / "prefs";
    const std::filesystem::path content = DUAS_BUILD_DIR "/content";
    {
        // The inner scope ends this App before the second start below, which uses the same
        // workspace.
        App app(options, content);
        app.Run([&](const App::Session& session) {
            Drive(session, "frames 2\ntap " + Start + "Book\ntap " + Menu +
                               "Scroll/Content/Entry0\nframes 2\ntap " + Page + "/Bar/Save\ntap " + Page +
                               "/Bar/ToMenu\ntap " + Menu + "Bar/Back\ntap " + Start +
                               "SavedPages\nwait 1\nscreenshot " + w.File("light.png") + "\ndump " +
                               w.File("light.json") + "\n");
            // Called directly instead of through a tap, since a tap would need the script to leave
            // the saved copy for the settings screen.
            settings::SetTheme(session.scene, settings::Theme::Dark);
            // No frame between: the switch itself rewrote every colour.
            Drive(session, "screenshot " + w.File("dark.png") + "\ndump " + w.File("dark.json") + "\n");
        });
    }
    ExpectLook(w.Dump("light.json"), Light, w.File("light.png"));
    ExpectLook(w.Dump("dark.json"), Dark, w.File("dark.png"));

    // Nothing here picks a theme or saves a page: both the dark look and the copy must come from
    // what the first run stored.
    RunResult again = w.App("frames 2\ntap " + Start + "SavedPages\nwait 1\nscreenshot " +
                            w.File("again.png") + "\ndump " + w.File("again.json") + "\n");
    ASSERT_TRUE(again.EndedWell()) << again.errors;
    ExpectLook(w.Dump("again.json"), Dark, w.File("again.png"));
}

// The search's lit matches are made in code, not from the description: they take the new
// theme's colour whether it is switched while they show or on the settings screen meanwhile.
TEST(ThemeRun, TheSearchsLitMatchesFollowASwitch) {
    const std::string Search = "/Canvas/Chapters/Search";
    const std::string Lit = Search + "/Scroll/Content/Results/PageResult/Hit0/Lights/Light0";
    // The two colours differ in every channel, so a light left in the old theme's colour cannot
    // pass.
    const std::array<int, 3> lightLit { 0xEB, 0xCB, 0x9C };
    const std::array<int, 3> darkLit { 0x6A, 0x50, 0x34 };
    Workspace w;
    AppOptions options;
    options.headless = true;
    options.prefs = w.folder / "prefs";
    App app(options, DUAS_BUILD_DIR "/content");
    app.Run([&](const App::Session& session) {
        // The query is typed once. The second visit to the search shows the same match again after
        // Dark was chosen on the settings screen, which covers a switch made while the lights were
        // hidden.
        Drive(session,
              "frames 2\ntap " + Start + "Book\nframes 2\ntap " + Menu +
                  "Bar/Search\nframes 2\ntext хьаг1\nframes 2\ndump " + w.File("light.json") +
                  "\nkey back\nframes 2\ntap " + Menu +
                  "Bar/Settings\nframes 2\ntap /Canvas/Chapters/Settings/Scroll/Content/Theme/Choices/"
                  "Dark\ntap /Canvas/Chapters/Settings/Bar/Back\ntap " +
                  Menu + "Bar/Search\nframes 1\ndump " + w.File("meanwhile.json") + "\n");
        // This switch comes while the search is open and its match is lit, the other of the two
        // situations.
        settings::SetTheme(session.scene, settings::Theme::Light);
        Drive(session, "frames 1\ndump " + w.File("shown.json") + "\n");
    });
    const struct {
        const char* dump;
        const char* theme;
        std::array<int, 3> lit;
    } cases[] = {
        { "light.json", "light", lightLit },
        { "meanwhile.json", "dark", darkLit },
        { "shown.json", "light", lightLit },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dump);
        nlohmann::json dump = w.Dump(c.dump);
        EXPECT_EQ(dump["theme"], c.theme);
        // An ASSERT, since the colour of a light that is not shown would say nothing about what
        // the reader sees; a failure ends the test without trying the remaining dumps.
        ASSERT_TRUE(NodeAt(dump, Lit)["activeInScene"]) << "the match is lit";
        EXPECT_EQ(ColorAt(dump, Lit, "Image"), c.lit);
    }
}

} // namespace
