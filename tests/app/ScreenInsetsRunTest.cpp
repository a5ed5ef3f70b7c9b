// The screen as Android gives it to an app drawn edge to edge: insets that the system bars
// and a cutout cover, phones and tablets of a given size and density. Driven through the
// script's insets and screen commands, the same path the activity's report takes.

#include "AppRun.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// The centre of a node on the screen, in pixels, from a dump's node rectangle (canvas units
// from the canvas's top-left corner) and its screen section.
SDL_Point ScreenCentre(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json& rect = NodeAt(dump, path)["rect"];
    const nlohmann::json& area = dump["screen"]["canvasArea"];
    float scale = dump["screen"]["scale"];
    float x = area[0].get<float>() + (rect[0].get<float>() + rect[2].get<float>() / 2) * scale;
    float y = area[1].get<float>() + (rect[1].get<float>() + rect[3].get<float>() / 2) * scale;
    return { static_cast<int>(x), static_cast<int>(y) };
}

// Whether every pixel of the screenshot's rows [top, bottom) has the screen's background colour.
bool RowsAreBackground(const std::string& png, int top, int bottom) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded)
        return false;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    bool plain = true;
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    for (int y = top; y < bottom && plain; ++y)
        for (int x = 0; x < shot->w && plain; ++x) {
            const Uint8* p =
                pixels + static_cast<std::ptrdiff_t>(y) * shot->pitch + static_cast<std::ptrdiff_t>(x) * 4;
            // The background, 0.96 0.93 0.86 in SdlScreen, within rounding.
            plain = std::abs(p[0] - 245) <= 1 && std::abs(p[1] - 237) <= 1 && std::abs(p[2] - 219) <= 1;
        }
    SDL_FreeSurface(shot);
    return plain;
}

TEST(ScreenInsetsRun, TheCanvasKeepsInsideTheInsetsAndTapsLandWhereTheyAreDrawn) {
    Workspace w;
    // A cutout on the left, a tall status bar and a navigation bar; the canvas fits the
    // 680 x 1320 pixels left by its width.
    const std::string insets = "frames 2\ninsets 400 450 0 150\n";
    RunResult first =
        w.App(insets + "dump " + w.File("laid.json") + "\nscreenshot " + w.File("shot.png") + "\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    nlohmann::json laid = w.Dump("laid.json");
    const nlohmann::json& screen = laid["screen"];
    EXPECT_EQ(screen["insets"], nlohmann::json({ 400, 450, 0, 150 }));
    EXPECT_EQ(screen["canvasArea"], nlohmann::json({ 400, 450, 680, 1320 }));
    EXPECT_NEAR(screen["scale"].get<double>(), 680.0 / 1080, 1e-4);
    // Every control the start screen shows lies inside the canvas.
    float width = screen["canvasSize"][0];
    float height = screen["canvasSize"][1];
    for (const char* path : { "/Canvas/Chapters/Start/Book", "/Canvas/Chapters/Start/SavedPages",
                              "/Canvas/Chapters/Start/Languages/Russian" }) {
        const nlohmann::json& rect = NodeAt(laid, path)["rect"];
        EXPECT_GE(rect[0].get<float>(), 0) << path;
        EXPECT_GE(rect[1].get<float>(), 0) << path;
        EXPECT_LE(rect[0].get<float>() + rect[2].get<float>(), width) << path;
        EXPECT_LE(rect[1].get<float>() + rect[3].get<float>(), height) << path;
    }
    // The insets show the background, not the scene.
    EXPECT_TRUE(RowsAreBackground(w.File("shot.png"), 0, 450));
    EXPECT_TRUE(RowsAreBackground(w.File("shot.png"), 1770, 1920));

    // A finger on the book where it is drawn opens the menu. Taken as a point of the canvas
    // without the insets, the same pixels would lie right of the control.
    SDL_Point book = ScreenCentre(laid, "/Canvas/Chapters/Start/Book");
    RunResult second = w.App(insets + "tap " + std::to_string(book.x) + " " + std::to_string(book.y) +
                             "\ndump " + w.File("tapped.json") + "\n");
    ASSERT_EQ(second.status, 0) << second.errors;
    nlohmann::json tapped = w.Dump("tapped.json");
    EXPECT_TRUE(NodeAt(tapped, "/Canvas/Chapters/Menu")["activeInScene"]);
    EXPECT_FALSE(NodeAt(tapped, "/Canvas/Chapters/Start")["activeInScene"]);
}

struct ScreenCase {
    const char* name;
    const char* commands;
    std::vector<float> canvasArea;
    std::vector<float> canvasSize;
};

TEST(ScreenInsetsRun, PhonesAndTabletsKeepTouchTargetsAndTheColumnOnAndroid) {
    const ScreenCase cases[] {
        // 360 dp at 3 pixels per dp: the fit would make 126 units 42 dp; the canvas narrows to 945.
        { "360 dp phone", "screen 1080 2400 3\ninsets 0 72 0 144\n", { 0, 72, 1080, 2184 }, { 945, 1911 } },
        // A 10-inch tablet sideways (1280 x 800 dp at 2): 728 dp of height also needs the floor,
        // and the canvas, 3360 units wide, stops at 1920, centred.
        { "10-inch tablet sideways",
          "screen 2560 1600 2\ninsets 0 48 0 96\n",
          { 548.6F, 48, 1462.9F, 1456 },
          { 1920, 1911 } },
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace w;
        RunResult run = w.App(std::string("frames 1\n") + c.commands + "dump " + w.File("dump.json") + "\n",
                              { "--android" });
        ASSERT_EQ(run.status, 0) << run.errors;
        const nlohmann::json screen = w.Dump("dump.json")["screen"];
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(screen["canvasArea"][i].get<float>(), c.canvasArea[i], 0.5) << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(screen["canvasSize"][i].get<float>(), c.canvasSize[i], 0.5) << i;
        float density = screen["pixelsPerDp"];
        EXPECT_GE(126 * screen["scale"].get<float>() / density, 48 - 1e-3);
    }
}

} // namespace
