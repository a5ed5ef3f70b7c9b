#pragma once

#include "platform/sdl/CoverageMask.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Picture;

// Decoded pictures as textures. A picture is decoded the first time it is drawn; at the end
// of a frame the pictures not drawn for longest are dropped while the textures take more
// than the budget. What was drawn in the frame always stays, so the budget may be exceeded
// by what is on screen, never by what is off it.
class SdlPictureCache {
public:
    // Bytes of decoded pixels (4 per pixel) kept for pictures off screen: about a dozen of
    // the book's Arabic pictures, the pages beside the one shown and a few more.
    static constexpr std::size_t DefaultBudget { std::size_t { 8 } << 20 };

    explicit SdlPictureCache(SDL_Renderer* renderer, std::size_t budgetBytes = DefaultBudget);
    ~SdlPictureCache();
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // A picture is drawn in its own colours, or as a coverage mask: white where it covers, so
    // that the image's colour tints it to any colour, light or dark, as a theme needs. The
    // coverage is the picture's alpha (ink on transparency, as the content's are); a picture
    // without transparency covers as much as it is dark.
    enum class Use { Colors, Mask };

    // The picture's texture for that use, decoded now if it is not held; null when it cannot
    // be decoded (logged once). A mask is white for the texture's colour to tint, unless the
    // cache inks masks: then its texels are `ink` (inked again when it changes), and it is
    // drawn untinted.
    SDL_Texture* Texture(const Picture& picture, Use use = Use::Colors, Ink ink = {});
    // Whether masks come in their ink: on the software renderer, which blends a texture of
    // the right colour about twice as fast as it tints a white one.
    bool InksMasks() const { return _inksMasks; }
    void EndFrame();
    // Drops every texture, for a renderer that lost them: each picture decodes again the
    // next time it is drawn (a broken one stays left out, said once).
    void Clear();

    std::size_t Budget() const { return _budget; }
    void SetBudget(std::size_t bytes) { _budget = bytes; }
    std::size_t BytesHeld() const { return _bytes; }
    std::size_t TextureCount() const { return _entries.size(); }
    // How many decodes ran so far (a picture evicted and drawn again decodes again).
    std::size_t DecodeCount() const { return _decodes; }

private:
    struct Entry {
        SDL_Texture* texture { nullptr };
        std::size_t bytes { 0 };
        std::uint64_t lastFrame { 0 };
        Ink ink;
    };

    SDL_Renderer* _renderer;
    bool _inksMasks { false };
    std::size_t _budget;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::size_t _bytes { 0 };
    std::size_t _decodes { 0 };
    std::uint64_t _frame { 1 };
};

} // namespace engine
