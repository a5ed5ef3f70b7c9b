/*
 * Makes a texture for a label's line when Line is first asked for it and returns a copy of its
 * record, while the cache keeps ownership of the texture. Line stamps the label's entry with the
 * current frame; EndFrame, called after the frame's drawing, uses the stamps to drop old entries.
 * _bytes is the sum over the entries, raised in Line and lowered in Release.
 */
#include "platform/sdl/SdlLabelCache.h"

#include "platform/scene/Log.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/TextLabel.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

SdlLabelCache::SdlLabelCache(SDL_Renderer* renderer, SdlFonts& fonts, std::size_t budgetBytes)
    : _renderer(renderer), _inksLines(InksTextures(renderer)), _fonts(fonts), _budget(budgetBytes) {}

// The cache must go before its renderer, since SDL_DestroyRenderer frees the renderer's textures
// itself.
SdlLabelCache::~SdlLabelCache() {
    for (auto& [label, entry] : _entries)
        Release(entry);
}

void SdlLabelCache::Release(Entry& entry) {
    for (auto& line : entry.lines) {
        if (line.texture)
            SDL_DestroyTexture(line.texture);
    }
    entry.lines.clear();
    _bytes -= entry.bytes;
    entry.bytes = 0;
}

void SdlLabelCache::Clear() {
    for (auto& [label, entry] : _entries)
        Release(entry);
    _entries.clear();
}

// Size 20 at 0.02 pixels per unit rounds to 0, which is raised to 1.
int SdlLabelCache::RasterSize(const TextLabel& label, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(label.PixelSize()) * pixelsPerUnit)));
}

SdlLabelCache::LineTexture SdlLabelCache::Line(const TextLabel& label, std::size_t index, float pixelsPerUnit,
                                               Ink ink) {
    const TextLayout& layout = label.Layout();
    Entry& entry = _entries[&label];
    entry.lastFrame = _frame;
    auto alive = label.AliveToken();
    int rasterSize = RasterSize(label, pixelsPerUnit);
    // A new entry has raster size 0 and RasterSize gives at least 1, so it fails this test and is
    // filled in like a changed one.
    if (entry.alive != alive || entry.layoutCount != label.LayoutCount() ||
        entry.lines.size() != layout.lines.size() || entry.rasterSize != rasterSize) {
        Release(entry);
        entry.alive = std::move(alive);
        entry.layoutCount = label.LayoutCount();
        entry.rasterSize = rasterSize;
        entry.lines.resize(layout.lines.size());
    }
    LineTexture& line = entry.lines.at(index);
    const TextLine& source = layout.lines.at(index);
    if (line.texture) {
        if (_inksLines && !InkMask(line.texture, line.ink, ink))
            LogError(std::string("label line: ") + SDL_GetError());
        return line;
    }
    if (source.length == 0)
        return line;

    std::string text = label.Text().substr(source.offset, source.length);
    // Tinting needs white texels, and line.ink below must record the colour really used.
    if (!_inksLines)
        ink = {};
    // Blended text is ARGB8888, the colour in every texel and the coverage in its alpha.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(_fonts.Font(label.Style(), rasterSize), text.c_str(),
                                                  SDL_Color { ink.r, ink.g, ink.b, 255 });
    if (!surface) {
        LogError("label line \"" + text + "\": " + TTF_GetError());
        return line;
    }
    line.texture =
        _inksLines ? InkableTexture(_renderer, surface) : SDL_CreateTextureFromSurface(_renderer, surface);
    line.width = surface->w;
    line.height = surface->h;
    line.ink = ink;
    SDL_FreeSurface(surface);
    // Without a texture no bytes are counted, and the next call for the line tries again.
    if (!line.texture)
        return line;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    std::size_t bytes = static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height) * 4;
    entry.bytes += bytes;
    _bytes += bytes;
    ++_rasters;
    return line;
}

void SdlLabelCache::EndFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // The label may be gone, so its token is read and its address is not followed.
        if (!*it->second.alive) {
            Release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    if (_bytes > _budget) {
        std::vector<std::pair<std::uint64_t, const TextLabel*>> byAge;
        for (const auto& [label, entry] : _entries) {
            // Labels drawn in this frame are spared even over budget; dropping them would mean
            // rasterising their lines again at the next drawing.
            if (entry.lastFrame != _frame)
                byAge.emplace_back(entry.lastFrame, label);
        }
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [lastFrame, label] : byAge) {
            if (_bytes <= _budget)
                break;
            auto it = _entries.find(label);
            Release(it->second);
            _entries.erase(it);
        }
    }
    // Last, because the age test above compares with the frame just drawn.
    ++_frame;
}

} // namespace engine
