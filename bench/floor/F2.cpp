// Floor F2: F1 and one Cyrillic line in the app's font, opened from memory as the app opens it.
//   duas_floor_f2 [--headless] [--content DIR]

#include "FloorText.h"

int main(int argc, char** argv) {
    floorbench::Options options = floorbench::ParseOptions(argc, argv);
    floorbench::Video video = floorbench::OpenVideo(options);
    floorbench::Text text =
        floorbench::OpenFont(options, static_cast<int>(floorbench::LineSize * video.scale));
    floorbench::BeginFrame(video);
    floorbench::DrawLine(video, text, floorbench::Line, static_cast<int>(96 * video.scale),
                         static_cast<int>(900 * video.scale));
    SDL_RenderPresent(video.renderer);
    floorbench::CloseFont(text);
    floorbench::CloseVideo(video);
    return 0;
}
