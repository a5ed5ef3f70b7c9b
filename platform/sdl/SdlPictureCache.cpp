/*
 * Answers texture requests from a map and decodes only when it has no entry for that picture and
 * use. Each request stamps its entry with the current frame number; EndFrame compares the stamps
 * to choose what to evict, then advances the number, so it belongs after the frame's drawing. The
 * running byte total grows in Texture, shrinks in EndFrame and returns to zero in Clear.
 */
#include "platform/sdl/SdlPictureCache.h"

#include "platform/media/Picture.h"
#include "platform/scene/Log.h"
#include "platform/sdl/CoverageMask.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

namespace engine {

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : _renderer(renderer), _inksMasks(InksTextures(renderer)), _budget(budgetBytes) {}

// Must run while the renderer still exists: SDL_DestroyRenderer frees the renderer's textures too,
// and these pointers would then dangle.
SdlPictureCache::~SdlPictureCache() {
    for (auto& [serial, entry] : _entries) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
}

namespace {

// White, or `ink` when inked, with the picture's coverage as alpha; null (IMG_GetError or
// SDL_GetError says why) when the file cannot be decoded.
SDL_Texture* LoadMask(SDL_Renderer* renderer, const char* file, bool inked, Ink ink) {
    SDL_Surface* decoded = IMG_Load(file);
    if (!decoded)
        return nullptr;
    SDL_Texture* texture =
        inked ? InkedMaskTexture(renderer, decoded, ink) : CoverageMaskTexture(renderer, decoded);
    SDL_FreeSurface(decoded);
    return texture;
}

} // namespace

SDL_Texture* SdlPictureCache::Texture(const Picture& picture, Use use, Ink ink) {
    // One entry per use: a picture may be drawn both ways.
    std::uint64_t key = picture.Serial() * 2 + (use == Use::Mask ? 1 : 0);
    // Serial 7 gives key 14 in colours and 15 as a mask, so the two uses never collide. An
    // existing entry is left untouched, and added tells a first request from a repeat.
    auto [it, added] = _entries.try_emplace(key);
    Entry& entry = it->second;
    entry.lastFrame = _frame;
    bool inked = use == Use::Mask && _inksMasks;
    if (!added) {
        if (inked && entry.texture && !InkMask(entry.texture, entry.ink, ink))
            LogError("picture " + picture.File().string() + ": " + SDL_GetError());
        return entry.texture;
    }
    ++_decodes;
    entry.ink = ink;
    entry.texture = use == Use::Mask ? LoadMask(_renderer, picture.File().c_str(), inked, ink)
                                     : IMG_LoadTexture(_renderer, picture.File().c_str());
    if (!entry.texture) {
        // The entry stays, empty, so a broken file is not decoded again every frame.
        LogError("picture " + picture.File().string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &width, &height);
    // Counted at four bytes a pixel whatever the texture's own format: 1000 by 500 counts as
    // 2,000,000.
    entry.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    _bytes += entry.bytes;
    return entry.texture;
}

void SdlPictureCache::Clear() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture) {
            SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    // Entries still in the map have no texture and count no bytes, so zero is the exact total.
    _bytes = 0;
}

void SdlPictureCache::EndFrame() {
    if (_bytes > _budget) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge; // (last frame, serial)
        for (const auto& [serial, entry] : _entries) {
            if (entry.lastFrame != _frame)
                byAge.emplace_back(entry.lastFrame, serial);
        }
        std::sort(byAge.begin(), byAge.end());
        // Oldest first: with a budget of 8 MB and 10 MB held, dropping a 1 MB entry leaves 9 MB,
        // so the next one goes too.
        for (const auto& [lastFrame, serial] : byAge) {
            if (_bytes <= _budget)
                break;
            auto it = _entries.find(serial);
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            _bytes -= it->second.bytes;
            _entries.erase(it);
        }
    }
    ++_frame;
}

} // namespace engine
