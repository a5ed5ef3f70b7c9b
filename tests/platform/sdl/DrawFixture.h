#pragma once

#include "platform/media/Picture.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace drawtest {

struct Rgb {
    int r { 0 };
    int g { 0 };
    int b { 0 };
    friend bool operator==(Rgb, Rgb) = default;
};

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

// A 400 × 400 offscreen window on the software renderer, canvas units equal to pixels,
// a black background, and a scene whose root is the whole canvas.
class DrawTest : public ::testing::Test {
protected:
    static constexpr int Size { 400 };

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("duas-draw-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::SdlVideo::Options options;
        options.width = Size;
        options.height = Size;
        options.renderer = engine::SdlVideo::RendererKind::Software;
        screen = std::make_unique<engine::SdlScreen>(
            options, std::filesystem::path(DUAS_BUILD_DIR) / "content", engine::Vec2 { Size, Size });
    }
    void TearDown() override {
        screen.reset();
        std::filesystem::remove_all(folder);
    }

    // Lays out and draws one frame on black, reads it back, and ends the frame.
    void Frame() {
        screen->Layout(scene);
        screen->Video().Clear({ 0, 0, 0, 1 });
        screen->Drawer().Draw(scene.Root(), screen->Scaler());
        pixels = engine::ReadPixels(screen->Video().Renderer());
        screen->Drawer().EndFrame();
    }
    // A pixel of the last frame, window coordinates (y down).
    Rgb At(int x, int y) const {
        auto* row =
            static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        Uint32 argb = reinterpret_cast<const Uint32*>(row)[x];
        return { static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                 static_cast<int>(argb & 0xFF) };
    }
    bool Ink(int x, int y) const { return At(x, y) != Rgb {}; }

    // A node whose rectangle is (x, y, w, h) in canvas units, y up from the lower left.
    engine::Node& Place(engine::Node& parent, const char* name, engine::Rect r) {
        engine::Node& node = parent.AddChild(name);
        node.Rect().SetAnchorMin({ 0, 0 });
        node.Rect().SetAnchorMax({ 0, 0 });
        node.Rect().SetPivot({ 0, 0 });
        node.Rect().SetSizeDelta({ r.width, r.height });
        // Positions are relative to the parent's lower-left corner.
        engine::Rect p = parent.Rect().CanvasRect();
        node.Rect().SetAnchoredPosition({ r.x - p.x, r.y - p.y });
        return node;
    }
    // A white PNG of the size, written with SDL_image.
    std::shared_ptr<engine::Picture> WhitePicture(const std::string& name, int width, int height) {
        std::filesystem::path file = folder / name;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xFFFFFFFF);
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        return std::make_shared<engine::Picture>(file);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::SdlScreen> screen;
    engine::Scene scene;
    engine::SurfacePtr pixels;
};

} // namespace drawtest
