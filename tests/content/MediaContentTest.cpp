/*
 * Decodes the committed pictures and recitations with SDL_image and SDL_mixer, and checks their
 * sizes, transparency and length. Picture tests go through LoadPicture, which hands back an empty
 * Surface on failure, so they assert on it before reading a field. Files are numbered by page id
 * from 0 to kPages - 1. The recitation test alone opens an audio device, and closes it at its end.
 */
#include <memory>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "ContentFiles.h"

namespace {

// unique_ptr skips the deleter for a null pointer, so a failed load needs no special case.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface LoadPicture(const std::string& relative) { return Surface(IMG_Load(ContentPath(relative).c_str())); }

// A transparent background shows in the corner pixel of a picture with an alpha channel.
Uint8 CornerAlpha(SDL_Surface* surface) {
    // RGBA32 lays the bytes out as R, G, B, A on either endianness, so byte 3 is the alpha of the
    // top left pixel whatever format the PNG decoded to. A picture without alpha converts to 255
    // and fails the check for 0.
    Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    return static_cast<const Uint8*>(rgba->pixels)[3];
}

} // namespace

TEST(MediaContent, EveryPageHasATransparentArabicPictureOfTheFullWidth) {
    for (int id = 0; id < kPages; ++id) {
        const auto picture = LoadPicture("arabic/" + std::to_string(id) + ".png");
        ASSERT_TRUE(picture) << id << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 1000) << id;
        EXPECT_GT(picture->h, 64) << id;
        EXPECT_EQ(CornerAlpha(picture.get()), 0) << id;
    }
}

// Each of the reader's other text sizes has its own picture of every page, as wide, taller as
// the type grows, with a box for every word the page's picture has, inside the picture.
TEST(MediaContent, EveryPageHasAnArabicPictureAtEveryTextSize) {
    const nlohmann::json counts = ReadContentJson("arabic/word-counts.json")["counts"];
    for (int id = 0; id < kPages; ++id) {
        // Starts again for each page. The sizes below must stay in ascending order, since each
        // height is compared with the one before it; equal heights pass.
        int lastHeight = 0;
        for (int percent : { 85, 100, 120, 140, 170 }) {
            SCOPED_TRACE("page " + std::to_string(id) + " at " + std::to_string(percent) + " %");
            // The 100 % picture lies directly in arabic/: page 7 is arabic/7 there, and
            // arabic/85/7 at 85 %.
            std::string name = percent == 100
                                   ? "arabic/" + std::to_string(id)
                                   : "arabic/" + std::to_string(percent) + "/" + std::to_string(id);
            const auto picture = LoadPicture(name + ".png");
            ASSERT_TRUE(picture) << IMG_GetError();
            EXPECT_EQ(picture->w, 1000);
            EXPECT_GE(picture->h, lastHeight);
            EXPECT_EQ(CornerAlpha(picture.get()), 0);
            lastHeight = picture->h;
            // Skips only the box check; the height is already stored, so 120 % is still measured
            // against 100 %.
            if (percent == 100)
                continue;
            const nlohmann::json boxes = ReadContentJson(name + ".boxes.json")["boxes"];
            // The word counts are indexed by page id, and at() throws if the list is too short.
            ASSERT_EQ(boxes.size(), counts.at(static_cast<std::size_t>(id)).get<std::size_t>());
            for (const auto& box : boxes) {
                EXPECT_GE(box[0].get<double>(), 0);
                EXPECT_GE(box[1].get<double>(), 0);
                // A box is x, y, width, height in the picture's pixels. With x 900 and width 100
                // it ends at 1000, which still passes.
                EXPECT_LE(box[0].get<double>() + box[2].get<double>(), picture->w);
                EXPECT_LE(box[1].get<double>() + box[3].get<double>(), picture->h);
            }
        }
    }
}

TEST(MediaContent, IconsAndTitleDecodeAtTheirSizes) {
    const std::pair<const char*, SDL_Point> icons[] = {
        { "play", { 144, 144 } },     { "pause", { 144, 144 } },           { "repeat", { 144, 144 } },
        { "save_off", { 144, 144 } }, { "save_on", { 144, 144 } },         { "to_menu", { 144, 144 } },
        { "back", { 144, 144 } },     { "open_book", { 144, 144 } },       { "saved_pages", { 144, 144 } },
        { "sound", { 144, 144 } },    { "toggle_triangle", { 144, 144 } }, { "toggle_line", { 900, 48 } }
    };
    for (const auto& [name, size] : icons) {
        const auto icon = LoadPicture(std::string("icons/") + name + ".png");
        ASSERT_TRUE(icon) << name << ": " << IMG_GetError();
        EXPECT_EQ(icon->w, size.x) << name;
        EXPECT_EQ(icon->h, size.y) << name;
    }
    EXPECT_TRUE(LoadPicture("title.png"));
}

TEST(MediaContent, EveryPageHasARecitationLongerThanASecond) {
    // Decoding needs an open device; the silent one serves wherever no sound card is, and an
    // SDL_AUDIODRIVER from the environment still takes precedence over this hint.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    for (int id = 0; id < kPages; ++id) {
        const std::string path = ContentPath("recitations/" + std::to_string(id) + ".ogg");
        Mix_Music* clip = Mix_LoadMUS(path.c_str());
        ASSERT_NE(clip, nullptr) << id << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(clip), MUS_OGG) << id;
        // Mix_MusicDuration gives -1 when it cannot tell the length, so that fails here too.
        EXPECT_GT(Mix_MusicDuration(clip), 1.0) << id;
        // Each clip is freed before the next is loaded, and so before the device closes.
        Mix_FreeMusic(clip);
    }
    Mix_CloseAudio();
    SDL_Quit();
}
