#include "platform/sdl/SdlFonts.h"

#include "platform/storage/ContentFile.h"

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

SdlFonts::Entry& SdlFonts::EntryFor(FontStyle style, int size) {
    auto key = std::pair { style, size };
    if (auto found = _fonts.find(key); found != _fonts.end())
        return found->second;
    const auto& file = style == FontStyle::Bold ? _bold : _regular;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font)
        throw std::runtime_error("font " + file.string() + ": " + TTF_GetError());
    // Without these HarfBuzz guesses per run, and marks may land beside their letters.
    if (TTF_SetFontScriptName(font, "Cyrl") != 0 || TTF_SetFontDirection(font, TTF_DIRECTION_LTR) != 0) {
        std::string error = TTF_GetError();
        TTF_CloseFont(font);
        throw std::runtime_error("font " + file.string() +
                                 " cannot be shaped (SDL_ttf without HarfBuzz?): " + error);
    }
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

} // namespace engine
