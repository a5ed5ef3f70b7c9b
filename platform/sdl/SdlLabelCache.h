#pragma once

#include "platform/sdl/CoverageMask.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFonts;
class TextLabel;

// Rasterised lines of the labels that were drawn: white text, tinted when drawn, so a
// colour change costs nothing; on the software renderer, which blends a texture of the right
// colour about twice as fast as it tints a white one, text in its ink instead, inked again
// when the colour changes (InksLines). A line is rasterised the first time it is drawn after its
// label laid out, at the pixel size it is drawn at (the label's size in its units times
// the window pixels per unit), so text is as sharp in a small window as in a large one and
// is not scaled when drawn; the lines themselves stay as the label laid them out in its own
// units. At the end of a frame labels not drawn for longest are dropped while the lines
// take more than the budget.
class SdlLabelCache {
public:
    // About three pages of lines at the reference size: the page shown and its neighbours.
    static constexpr std::size_t DefaultBudget { std::size_t { 8 } << 20 };

    struct LineTexture {
        SDL_Texture* texture { nullptr };
        int width { 0 };
        int height { 0 };
        Ink ink;
    };

    SdlLabelCache(SDL_Renderer* renderer, SdlFonts& fonts, std::size_t budgetBytes = DefaultBudget);
    ~SdlLabelCache();
    SdlLabelCache(const SdlLabelCache&) = delete;
    SdlLabelCache& operator=(const SdlLabelCache&) = delete;

    // Line `index` of the label's current layout, in window pixels, at `pixelsPerUnit`
    // pixels per unit of the label; an empty texture for an empty line. When the cache inks
    // lines, the line's texels are `ink`.
    LineTexture Line(const TextLabel& label, std::size_t index, float pixelsPerUnit = 1, Ink ink = {});
    // Whether lines come in their ink, to be drawn untinted.
    bool InksLines() const { return _inksLines; }
    // The font size a label is rasterised at.
    static int RasterSize(const TextLabel& label, float pixelsPerUnit);
    void EndFrame();
    // Drops every line, for a renderer that lost its textures: each is rasterised again the
    // next time it is drawn.
    void Clear();
    // Labels with lines held.
    std::size_t LabelCount() const { return _entries.size(); }

    std::size_t BytesHeld() const { return _bytes; }
    // How many lines were rasterised so far.
    std::size_t RasterCount() const { return _rasters; }

private:
    struct Entry {
        // Tells a label from a later one at the same address.
        std::shared_ptr<const bool> alive;
        unsigned layoutCount { 0 };
        int rasterSize { 0 };
        std::vector<LineTexture> lines;
        std::size_t bytes { 0 };
        std::uint64_t lastFrame { 0 };
    };

    void Release(Entry& entry);

    SDL_Renderer* _renderer;
    bool _inksLines { false };
    SdlFonts& _fonts;
    std::size_t _budget;
    std::unordered_map<const TextLabel*, Entry> _entries;
    std::size_t _bytes { 0 };
    std::size_t _rasters { 0 };
    std::uint64_t _frame { 1 };
};

} // namespace engine
