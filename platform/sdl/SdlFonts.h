#pragma once

#include "platform/ui/FontMeasure.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The label fonts from <content>/fonts, one open font per style and pixel size. Each font
// is set to the Cyrillic script and left-to-right direction: SDL2_ttf hands both to
// HarfBuzz, which then places the combining acute, ring and caron over their letters.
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

private:
    std::filesystem::path _regular;
    std::filesystem::path _bold;
    std::map<std::pair<FontStyle, int>, TTF_Font*> _fonts;
    // TTF_SizeUTF8 takes a terminated string; one buffer serves every measurement.
    std::string _buffer;
};

} // namespace engine
