#pragma once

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
    // A cheap guess at TextWidth that adds up: the guess for a text is the sum of the guesses
    // for its pieces. Line breaking uses it only to find where a line probably ends and then
    // measures there, so a poor guess costs measurements, never a different layout.
    virtual int EstimateWidth(FontStyle style, int size, std::string_view text) {
        return TextWidth(style, size, text);
    }
    // How far EstimateWidth may run over and under TextWidth, as shares of it. A candidate
    // line whose estimate settles it within these bounds (clearly too wide, or clearly
    // narrow enough) is not measured. Negative when unknown: every candidate the breaker
    // needs is measured.
    virtual float EstimateOverrun() const { return -1.0F; }
    virtual float EstimateUnderrun() const { return -1.0F; }
};

// Used while no platform font is installed (tests of the scene without SDL): every
// grapheme cluster is half the size wide, lines are 1.25 sizes apart.
class ApproximateFontMeasure final : public FontMeasure {
public:
    int LineSkip(FontStyle style, int size) override;
    int TextWidth(FontStyle style, int size, std::string_view text) override;
};

} // namespace engine
