#include "platform/sdl/SdlFonts.h"

#include "platform/storage/ContentFile.h"
#include "platform/ui/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace engine {

SdlFonts::SdlFonts(const std::filesystem::path& fontsFolder)
    : _regular(fontsFolder / "NotoSans-Regular.ttf"), _bold(fontsFolder / "NotoSans-Bold.ttf") {
    for (const auto& file : { _regular, _bold }) {
        if (!ContentFileExists(file))
            throw std::runtime_error("font " + file.string() + " is missing");
    }
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
    for (auto& [key, entry] : _fonts)
        TTF_CloseFont(entry.font);
    TTF_Quit();
}

TTF_Font* SdlFonts::Font(FontStyle style, int size) { return EntryFor(style, size).font; }

const MappedFile& SdlFonts::FontData(FontStyle style) {
    bool bold = style == FontStyle::Bold;
    std::unique_ptr<MappedFile>& data = bold ? _boldData : _regularData;
    if (data)
        return *data;
    const auto& file = bold ? _bold : _regular;
    auto bytes = std::make_unique<MappedFile>(file);
    if (bytes->Size() == 0)
        throw std::runtime_error("font " + file.string() + " cannot be read: " + SDL_GetError());
    data = std::move(bytes);
    return *data;
}

SdlFonts::Entry& SdlFonts::EntryFor(FontStyle style, int size) {
    auto key = std::pair { style, size };
    if (auto found = _fonts.find(key); found != _fonts.end())
        return found->second;
    const auto& file = style == FontStyle::Bold ? _bold : _regular;
    // From memory: FreeType reads a glyph's outline whenever it loads one, and from a file
    // each of those reads is a system call; shaping loads glyphs all the time. The bytes
    // are mapped, so the outlines of letters the book never shows take no memory.
    const MappedFile& data = FontData(style);
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(data.Data(), static_cast<int>(data.Size())), 1, size);
    if (!font)
        throw std::runtime_error("font " + file.string() + ": " + TTF_GetError());
    // Without these HarfBuzz guesses per run, and marks may land beside their letters.
    if (TTF_SetFontScriptName(font, "Cyrl") != 0 || TTF_SetFontDirection(font, TTF_DIRECTION_LTR) != 0) {
        std::string error = TTF_GetError();
        TTF_CloseFont(font);
        throw std::runtime_error("font " + file.string() +
                                 " cannot be shaped (SDL_ttf without HarfBuzz?): " + error);
    }
    // Outlines as drawn, without TrueType's bytecode hinting, as Android draws them: at these
    // sizes the letters look the same, and running the hinting program for every glyph
    // loaded was a tenth of the start-up.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    Entry& entry = _fonts[key];
    entry.font = font;
    return entry;
}

int SdlFonts::LineSkip(FontStyle style, int size) { return TTF_FontLineSkip(Font(style, size)); }

int SdlFonts::TextWidth(FontStyle style, int size, std::string_view text) {
    Entry& entry = EntryFor(style, size);
    if (auto found = entry.widths.find(text); found != entry.widths.end()) {
        ++_remembered;
        return found->second;
    }
    _buffer.assign(text);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(entry.font, _buffer.c_str(), &width, &height) != 0)
        width = 0;
    ++_shaped;
    if (entry.widths.size() >= MaxRememberedWidths)
        entry.widths.clear();
    entry.widths.emplace(_buffer, width);
    return width;
}

int SdlFonts::EstimateWidth(FontStyle style, int size, std::string_view text) {
    Entry& entry = EntryFor(style, size);
    // The font gives each advance rounded up to a pixel; half a pixel less per code point
    // is closer to what shaping adds up (in 64ths of a pixel here).
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        char32_t point = DecodeCodePoint(text, i, length);
        i += length;
        auto [slot, added] = entry.advances.try_emplace(point, 0);
        if (added) {
            int advance = 0;
            if (TTF_GlyphMetrics32(entry.font, static_cast<Uint32>(point), nullptr, nullptr, nullptr, nullptr,
                                   &advance) == 0 &&
                advance > 0)
                slot->second = advance * 64 - 32;
        }
        width += slot->second;
    }
    return (width + 32) / 64;
}

} // namespace engine
