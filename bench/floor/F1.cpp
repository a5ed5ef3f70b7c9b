// Floor F1: the app's window and renderer, one clear and one present.
//   duas_floor_f1 [--headless]

#include "FloorVideo.h"

int main(int argc, char** argv) {
    floorbench::Options options = floorbench::ParseOptions(argc, argv);
    floorbench::Video video = floorbench::OpenVideo(options);
    floorbench::BeginFrame(video);
    SDL_RenderPresent(video.renderer);
    floorbench::CloseVideo(video);
    return 0;
}
