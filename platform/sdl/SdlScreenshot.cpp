/*
 * Copies the renderer's current frame into a surface and writes it as a PNG. Failures are thrown
 * as std::runtime_error with the SDL or SDL_image message, or the missing folder's name.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr ReadPixels(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
        throw std::runtime_error(std::string("renderer size: ") + SDL_GetError());
    // The surface has the same pixel format as the read below, so rows are written straight into
    // it; its owner frees it if the read throws.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw std::runtime_error(std::string("screenshot surface: ") + SDL_GetError());
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
        0)
        throw std::runtime_error(std::string("reading the frame: ") + SDL_GetError());
    return surface;
}

void SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    // Checked first, so a missing folder is reported before a frame is read back.
    CheckScreenshotFolder(file);
    SurfacePtr surface = ReadPixels(renderer);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("screenshot " + file.string() + ": " + IMG_GetError());
}

void CheckScreenshotFolder(const std::filesystem::path& file) {
    // A bare file name such as "shot.png" has no parent, so the current folder is checked.
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    // With the error code, a failed query returns false instead of throwing, and ends in the same
    // message.
    if (!std::filesystem::is_directory(folder, error))
        throw std::runtime_error("screenshot " + file.string() + ": there is no folder " + folder.string());
}

} // namespace engine
