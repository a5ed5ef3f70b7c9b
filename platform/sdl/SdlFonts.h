#pragma once

#include "platform/storage/MappedFile.h"
#include "platform/ui/FontMeasure.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The label fonts from <content>/fonts, one open font per style and pixel size. Each font
// is set to the Cyrillic script and left-to-right direction: SDL2_ttf hands both to
// HarfBuzz, which then places the combining acute, ring and caron over their letters, and
// is measured and drawn without hinting.
//
// Widths are remembered per font and text: line breaking measures the same line starts
// again for every label of the same text (the pages and their saved copies) and for every
// width a label is laid out at, and shaping is most of what a layout costs. A remembered
// width is the one the font measured, so layouts are the same with or without it.
// The fonts are opened from the files' bytes in memory, read once per style.
class SdlFonts final : public FontMeasure {
public:
    // Throws std::runtime_error when a font file is missing or cannot be opened.
    explicit SdlFonts(const std::filesystem::path& fontsFolder);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    TTF_Font* Font(FontStyle style, int size);

    int LineSkip(FontStyle style, int size) override;
    int TextWidth(FontStyle style, int size, std::string_view text) override;
    // The sum of the code points' advances, each asked of the font once: no shaping, so
    // kerning and marks placed by HarfBuzz are left out.
    int EstimateWidth(FontStyle style, int size, std::string_view text) override;
    // Over every prefix of the catalogue's texts that ends at a word, at the labels' sizes in
    // both styles, the estimate ran from 1.2 % under to 3.7 % over the shaped width; the
    // bounds leave room on both sides.
    float EstimateOverrun() const override { return 0.06F; }
    float EstimateUnderrun() const override { return 0.03F; }

    // How many widths were shaped, and how many came from memory.
    std::size_t ShapedCount() const { return _shaped; }
    std::size_t RememberedCount() const { return _remembered; }
    // Widths kept per font before its memory starts again.
    static constexpr std::size_t MaxRememberedWidths { 1 << 16 };

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
    };
    struct Entry {
        TTF_Font* font { nullptr };
        std::unordered_map<std::string, int, Hash, std::equal_to<>> widths;
        std::unordered_map<char32_t, int> advances;
    };

    Entry& EntryFor(FontStyle style, int size);
    // The font file's bytes, mapped at the first font of the style; its open fonts read them.
    const MappedFile& FontData(FontStyle style);

    std::filesystem::path _regular;
    std::filesystem::path _bold;
    std::unique_ptr<MappedFile> _regularData;
    std::unique_ptr<MappedFile> _boldData;
    std::map<std::pair<FontStyle, int>, Entry> _fonts;
    std::size_t _shaped { 0 };
    std::size_t _remembered { 0 };
    // TTF_SizeUTF8 takes a terminated string; one buffer serves every measurement.
    std::string _buffer;
};

} // namespace engine
