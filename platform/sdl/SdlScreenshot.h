#pragma once

#include <filesystem>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What the renderer has drawn so far this frame, as 32-bit ARGB. Read it before presenting:
// after SDL_RenderPresent the back buffer's content is undefined.
SurfacePtr ReadPixels(SDL_Renderer* renderer);

// Saves the current frame as a PNG; throws std::runtime_error naming the file on failure.
// The folder must exist: a mistyped one is an error, not a new folder somewhere.
void SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);
// Throws std::runtime_error naming the file when its folder is not there, so that a run can
// fail before its work rather than at its end.
void CheckScreenshotFolder(const std::filesystem::path& file);

} // namespace engine
