/*
 * Guesses line height and text width by integer arithmetic, without a font.
 */
#include "platform/ui/FontMeasure.h"

#include "platform/ui/TextLayout.h"

namespace engine {

int ApproximateFontMeasure::LineSkip(FontStyle, int size) { return size * 5 / 4; }

int ApproximateFontMeasure::TextWidth(FontStyle, int size, std::string_view text) {
    int clusters = 0;
    for (std::size_t i = 0; i < text.size(); i += ClusterLength(text, i))
        ++clusters;
    // Rounds down once, on the total: 3 clusters at size 15 give 45 / 2 = 22.
    return clusters * size / 2;
}

} // namespace engine
