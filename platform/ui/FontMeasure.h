#pragma once

#include <span>
#include <string_view>

namespace engine {

enum class FontStyle { Regular, Bold };

// What line breaking needs to know of a font. The SDL implementation shapes with HarfBuzz;
// sizes are pixels of the font at `size` (a font size in reference units draws one unit
// per pixel before the canvas is scaled to the window).
class FontMeasure {
public:
    virtual ~FontMeasure() = default;
    virtual int LineSkip(FontStyle style, int size) = 0;
    // Width of `text` laid out as one line.
    virtual int TextWidth(FontStyle style, int size, std::string_view text) = 0;

    // Measuring ahead. Line breaking runs itself once on guessed widths to learn which
    // texts it is about to measure, and hands them to Prepare, which may shape them at once
    // (on other threads) and remember their widths. Neither changes what TextWidth returns;
    // a measure that does not prepare leaves all three as they are.
    virtual bool Prepares() const { return false; }
    // A cheap estimate of TextWidth; it only decides what gets prepared.
    virtual int GuessWidth(FontStyle style, int size, std::string_view text) {
        return TextWidth(style, size, text);
    }
    virtual void Prepare(FontStyle style, int size, std::span<const std::string_view> texts) {
        (void)style, (void)size, (void)texts;
    }
};

// Used while no platform font is installed (tests of the scene without SDL): every
// grapheme cluster is half the size wide, lines are 1.25 sizes apart.
class ApproximateFontMeasure final : public FontMeasure {
public:
    int LineSkip(FontStyle style, int size) override;
    int TextWidth(FontStyle style, int size, std::string_view text) override;
};

} // namespace engine
