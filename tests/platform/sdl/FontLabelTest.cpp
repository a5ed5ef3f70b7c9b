/*
 * Checks how text is measured, broken into lines, rasterised and drawn with the fonts in the
 * build's content folder. The fixture tests place a label in a scene, draw a frame, then look at
 * the bounding box of the lit pixels or at the counters kept by the label cache and the fonts.
 * Rectangles count y upward from the bottom while pixel rows count downward, so expectations on
 * rows are flipped against the rectangles. The two plain tests at the end use the fonts without a
 * screen: one compares widths with SDL_ttf itself, the other compares line breaks made with and
 * without the width estimate.
 */
#include "DrawFixture.h"

#include "platform/scene/Json.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

#include <SDL_ttf.h>

#include <fstream>

namespace {

using engine::TextLabel;

// A transcription line as the catalogue writes them: acute over vowels, ring and caron
// over consonants.
const std::string Transcription =
    "Бисмилла\u0301хlи ррахьма\u0301ни ррахьи\u0301м. Аллах1у\u0301мма, у\u030Aк\u030Cа\u0301 "
    "ла\u0301 хьа\u0301вла ва ла\u0301 к\u030Cу\u0301вва\u0301та илла\u0301 би\u0301лла\u0301хи.";

class FontLabel : public drawtest::DrawTest {
protected:
    // The extent of ink in the last frame: rows top..bottom and columns left..right.
    struct Box {
        // The starting values are inside out, so the first inked pixel replaces all four through
        // min and max. A frame without ink keeps bottom and right at -1 and top and left at Size.
        int top { Size };
        int bottom { -1 };
        int left { Size };
        int right { -1 };
    };
    Box InkBox() const {
        Box box;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (!Ink(x, y))
                    continue;
                box = { std::min(box.top, y), std::max(box.bottom, y), std::min(box.left, x),
                        std::max(box.right, x) };
            }
        }
        return box;
    }
    // Adds a white 24 unit label under the root. The text is set but nothing is drawn until the
    // test calls Frame.
    TextLabel& Label(engine::Rect r, const std::string& text) {
        auto& label = Place(scene.Root(), "Label", r).AddComponent<TextLabel>();
        label.SetColor(engine::Color::FromBytes(255, 255, 255));
        label.SetFontSize(24);
        label.SetText(text);
        return label;
    }
};

TEST_F(FontLabel, ShapedLinesNeverSplitALetterFromItsMark) {
    auto& fonts = screen->Fonts();
    // Tries 55 widths, 20, 27, 34 and so on up to 398, so that breaks fall at many different
    // places in the same text.
    for (int step = 20; step <= 400; step += 7) {
        auto width = static_cast<float>(step);
        engine::TextLayout layout =
            engine::TextLayout::Break(Transcription, width, fonts, engine::FontStyle::Regular, 24);
        for (const auto& line : layout.lines) {
            std::string_view text = std::string_view(Transcription).substr(line.offset, line.length);
            // Stops the test here, because text[0] below needs at least one byte.
            ASSERT_FALSE(text.empty());
            // The cast matters where char is signed: there the byte CC would read as -52 and never
            // equal 0xCC. The acute U+0301, for example, is encoded as CC 81, so a line that
            // starts with it has lost its letter.
            auto lead = static_cast<unsigned char>(text[0]);
            // Combining diacritics start with the bytes CC or CD.
            EXPECT_TRUE(lead != 0xCC && lead != 0xCD) << "line '" << text << "' at width " << width;
            // A measured line was kept for the shaped width of exactly that line; every
            // line of words, measured or settled by the estimate, fits.
            int shaped = fonts.TextWidth(engine::FontStyle::Regular, 24, text);
            if (line.measured) {
                EXPECT_EQ(line.width, shaped);
            }
            // A line without a space is exempt, since a single word can be wider than the
            // narrowest widths and has no space to break at.
            if (layout.lines.size() > 1 && text.find(' ') != std::string_view::npos) {
                EXPECT_LE(static_cast<float>(shaped), width) << "line '" << text << "' at width " << width;
            }
        }
    }
}

TEST_F(FontLabel, DrawnTextStaysInsideItsMeasuredHeight) {
    auto& label = Label({ 20, 0, 300, 380 }, Transcription);
    Frame();
    // The skip is asked of SDL_ttf directly, so the label's height is checked against the font and
    // not against the label's own arithmetic.
    int skip = TTF_FontLineSkip(screen->Fonts().Font(engine::FontStyle::Regular, 24));
    std::size_t lines = label.Layout().lines.size();
    // With at least three lines the height check covers the stacking of lines and not just the
    // height of one.
    ASSERT_GT(lines, 2U);
    EXPECT_EQ(label.PreferredHeight(), static_cast<float>(lines * static_cast<std::size_t>(skip)));

    Box ink = InkBox();
    int top = Size - 380; // the rectangle's top edge, in window rows
    EXPECT_GE(ink.top, top);
    EXPECT_LT(ink.bottom, top + static_cast<int>(label.PreferredHeight()));
    // The last measured line is drawn: there is ink in its band.
    EXPECT_GT(ink.bottom, top + static_cast<int>(label.PreferredHeight()) - skip);
    // The rectangle starts at x 20 and is 300 wide, so its ink has to lie between columns 20 and
    // 320.
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 320);
}

TEST_F(FontLabel, AlignsLinesInTheRectangle) {
    // One short word makes one line, so the ink box shows directly where the alignment put it.
    auto& label = Label({ 0, 0, 400, 400 }, "Ма\u0301ьрша");
    label.SetAlignment(TextLabel::Alignment::LowerRight);
    Frame();
    Box lowerRight = InkBox();
    EXPECT_GT(lowerRight.left, 200);
    EXPECT_GT(lowerRight.top, 300);

    label.SetAlignment(TextLabel::Alignment::MiddleCenter);
    Frame();
    Box centre = InkBox();
    // The vertical tolerance is wider than the horizontal one because the ink of a word does not
    // fill the ascent and descent of its line evenly.
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 200, 4);
    EXPECT_NEAR((centre.top + centre.bottom) / 2.0, 200, 12);
}

TEST_F(FontLabel, MaskClippingCanBeSwitchedOff) {
    // The viewport covers y 300 to 400 counted from the bottom, which is the top 100 rows of the
    // window. Masked ink therefore has to end before row 100.
    engine::Node& viewport = Place(scene.Root(), "Viewport", { 0, 300, 400, 100 });
    viewport.AddComponent<engine::Mask>();
    auto& label = Place(viewport, "Text", { 0, 0, 400, 400 }).AddComponent<TextLabel>();
    label.SetColor(engine::Color::FromBytes(255, 255, 255));
    label.SetFontSize(24);
    // The text is doubled so that it runs on below the viewport; otherwise switching the mask off
    // would change nothing that can be seen.
    label.SetText(Transcription + " " + Transcription);
    Frame();
    EXPECT_LT(InkBox().bottom, 100);

    label.SetMaskable(false);
    Frame();
    EXPECT_GT(InkBox().bottom, 100);
}

TEST_F(FontLabel, RasterisesOnlyWhenDrawnAndChanged) {
    auto& label = Label({ 0, 0, 400, 400 }, Transcription);
    auto& cache = screen->Drawer().Labels();
    // Asking for the height lays the text out, and the count of 0 shows that measuring alone makes
    // no raster.
    label.PreferredHeight();
    EXPECT_EQ(cache.RasterCount(), 0U);
    Frame();
    std::size_t rasters = cache.RasterCount();
    // Each laid out line is rasterised once, so the first frame adds as many rasters as there are
    // lines.
    EXPECT_EQ(rasters, label.Layout().lines.size());
    // Setting an equal text keeps the rasters, and so does a new colour: the cached line does not
    // depend on the colour it is drawn in.
    label.SetText(Transcription);
    label.SetColor(engine::Color::FromBytes(250, 250, 250));
    Frame();
    EXPECT_EQ(cache.RasterCount(), rasters);
    // A single word lays out as one line, so exactly one raster is added.
    label.SetText("Г1алг1ай");
    Frame();
    EXPECT_EQ(cache.RasterCount(), rasters + 1);
}

} // namespace

// A width measured before comes from memory and is the width the font shapes; another size,
// style or text is shaped anew.
TEST_F(FontLabel, IsRasterisedAtThePixelSizeItIsDrawnAt) {
    // The same label in a window that shows the canvas at full size and at half size: the
    // lines break alike (in the label's units) and are rasterised at 48 and at 24 pixels.
    struct Case {
        float canvas;
        int rasterSize;
    };
    // The window stays Size pixels wide. A canvas of Size gives one pixel per unit, so 48 units
    // need 48 pixels; a canvas of twice Size gives half a pixel per unit, so they need 24.
    for (Case c : { Case { Size, 48 }, Case { Size * 2.0F, 24 } }) {
        engine::SdlVideo::Options options;
        options.width = Size;
        options.height = Size;
        options.renderer = engine::SdlVideo::RendererKind::Software;
        // Destroys the old screen first. The assignment alone would construct the new one while
        // the old one still existed.
        screen.reset();
        screen = std::make_unique<engine::SdlScreen>(
            options, std::filesystem::path(DUAS_BUILD_DIR) / "content", engine::Vec2 { c.canvas, c.canvas });
        engine::Scene fresh;
        auto& label = Place(fresh.Root(), "Label", { 0, 0, c.canvas * 0.9F, c.canvas * 0.9F })
                          .AddComponent<TextLabel>();
        label.SetFontSize(48);
        label.SetText(Transcription);
        screen->Layout(fresh);
        screen->Drawer().Draw(fresh.Root(), screen->Scaler());
        auto& cache = screen->Drawer().Labels();
        // Counted after the draw and before the line is asked for again. If drawing had used
        // another size than RasterSize gives, the call to Line would have to rasterise anew and
        // the count would rise.
        std::size_t rasters = cache.RasterCount();
        float pixelsPerUnit = screen->Scaler().Scale();
        ASSERT_EQ(engine::SdlLabelCache::RasterSize(label, pixelsPerUnit), c.rasterSize);
        engine::SdlLabelCache::LineTexture line = cache.Line(label, 0, pixelsPerUnit);
        EXPECT_EQ(cache.RasterCount(), rasters) << "the drawn line was rasterised at another size";
        EXPECT_EQ(line.height,
                  TTF_FontHeight(screen->Fonts().Font(engine::FontStyle::Regular, c.rasterSize)));
        EXPECT_GT(label.Layout().lines.size(), 2U);
        fresh.Root().SetActive(false);
    }
}

TEST_F(FontLabel, RemembersEachMeasuredWidthPerFont) {
    auto& fonts = screen->Fonts();
    const std::string text = "«Раббир-х̊амһума́а кама́а»";
    // Measures through SDL_ttf without going through TextWidth, so it neither uses the remembered
    // widths nor fills them.
    auto shaped = [&](engine::FontStyle style, int size) {
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(fonts.Font(style, size), text.c_str(), &width, &height);
        return width;
    };
    struct Case {
        engine::FontStyle style;
        int size;
    };
    // The second case differs from the first only in size and the third only in style, so each
    // shows that this part alone makes a width a new one.
    for (Case c : { Case { engine::FontStyle::Regular, 30 }, Case { engine::FontStyle::Regular, 31 },
                    Case { engine::FontStyle::Bold, 30 } }) {
        std::size_t before = fonts.ShapedCount();
        int first = fonts.TextWidth(c.style, c.size, text);
        // This holds only while the text has not yet been measured at this style and size; the
        // second call below is then answered from memory.
        EXPECT_EQ(fonts.ShapedCount(), before + 1);
        std::size_t remembered = fonts.RememberedCount();
        EXPECT_EQ(fonts.TextWidth(c.style, c.size, text), first);
        EXPECT_EQ(fonts.RememberedCount(), remembered + 1);
        EXPECT_EQ(fonts.ShapedCount(), before + 1);
        EXPECT_EQ(first, shaped(c.style, c.size));
    }
    // A prefix is a text of its own.
    std::size_t before = fonts.ShapedCount();
    // Ten bytes are the quotation mark and four Cyrillic letters at two bytes each, so the cut
    // falls between characters. The view has no terminating NUL at its end, so its length has to
    // be respected.
    fonts.TextWidth(engine::FontStyle::Regular, 30, std::string_view(text).substr(0, 10));
    EXPECT_EQ(fonts.ShapedCount(), before + 1);
}

TEST(SdlFontsFromMemory, MeasureAsTheFontFileOpenedItselfWould) {
    const auto folder = std::filesystem::path(DUAS_BUILD_DIR) / "content" / "fonts";
    engine::SdlFonts fonts(folder);
    const std::string texts[] { Transcription, "Хьо воккха а, хьо дика а, хьуна хастам бойла, Дела!",
                                "«Раббир-х̊амһума́а кама́а» ӀӀ" };
    struct Font {
        engine::FontStyle style;
        const char* file;
        int size;
    };
    for (Font font : { Font { engine::FontStyle::Regular, "NotoSans-Regular.ttf", 42 },
                       Font { engine::FontStyle::Bold, "NotoSans-Bold.ttf", 30 } }) {
        TTF_Font* opened = TTF_OpenFont((folder / font.file).c_str(), font.size);
        ASSERT_NE(opened, nullptr);
        // Script, direction and hinting can all affect the shaped width, so the reference font has
        // them set before anything is measured with it.
        ASSERT_EQ(TTF_SetFontScriptName(opened, "Cyrl"), 0);
        ASSERT_EQ(TTF_SetFontDirection(opened, TTF_DIRECTION_LTR), 0);
        TTF_SetFontHinting(opened, TTF_HINTING_NONE);
        EXPECT_EQ(fonts.LineSkip(font.style, font.size), TTF_FontLineSkip(opened));
        for (const std::string& text : texts) {
            int width = 0;
            int height = 0;
            ASSERT_EQ(TTF_SizeUTF8(opened, text.c_str(), &width, &height), 0);
            EXPECT_EQ(fonts.TextWidth(font.style, font.size, text), width) << font.file << ": " << text;
        }
        TTF_CloseFont(opened);
    }
}

namespace {

// The fonts' widths with an estimate that never fits: the breaker then measures every
// candidate line in turn, which is what the estimate lets it skip.
class EveryCandidateMeasured final : public engine::FontMeasure {
public:
    explicit EveryCandidateMeasured(engine::SdlFonts& fonts) : _fonts(fonts) {}
    int LineSkip(engine::FontStyle style, int size) override { return _fonts.LineSkip(style, size); }
    // Passes on the real widths, so any difference in line breaks comes from the estimate alone.
    int TextWidth(engine::FontStyle style, int size, std::string_view text) override {
        return _fonts.TextWidth(style, size, text);
    }
    // Wider than any line, and summed over a paragraph still an int.
    int EstimateWidth(engine::FontStyle, int, std::string_view) override { return 1 << 20; }

private:
    // Not owned: the fonts must outlive this object.
    engine::SdlFonts& _fonts;
};

} // namespace

TEST(SdlFontsEstimate, BreaksTheCatalogueAsMeasuringEveryCandidateWould) {
    const auto content = std::filesystem::path(DUAS_BUILD_DIR) / "content";
    engine::SdlFonts fonts(content / "fonts");
    // Its estimate is 1 << 20, or 1048576, for every text, while the widths tried below end at
    // 960. No candidate can be accepted on the estimate.
    EveryCandidateMeasured reference(fonts);
    std::vector<std::string> texts;
    for (const char* table : { "Transcription", "Foreign", "Russian" }) {
        std::ifstream in(content / "texts" / (std::string(table) + ".json"));
        engine::Json json = engine::Json::parse(in);
        for (const char* language : { "Ingush", "Chechen", "Russian" }) {
            // A table need not hold every language; those it lacks are passed over.
            if (json.contains(language))
                for (const auto& text : json[language])
                    texts.push_back(text.get<std::string>());
        }
    }
    // Guards against a comparison that passes because hardly any text was loaded.
    ASSERT_GT(texts.size(), 100U);
    std::size_t lines = 0;
    std::size_t settledByTheEstimate = 0;
    for (const std::string& text : texts) {
        for (float width : { 340.0F, 620.0F, 960.0F }) {
            // The narrowest width, 340, is tried in bold and the other two in the regular style,
            // so both fonts take part.
            auto style = width < 500 ? engine::FontStyle::Bold : engine::FontStyle::Regular;
            engine::TextLayout guessed = engine::TextLayout::Break(text, width, fonts, style, 40);
            engine::TextLayout measured = engine::TextLayout::Break(text, width, reference, style, 40);
            // The loop below indexes both lists with the same i, so differing counts have to end
            // the test.
            ASSERT_EQ(guessed.lines.size(), measured.lines.size()) << text << " at width " << width;
            for (std::size_t i = 0; i < guessed.lines.size(); ++i) {
                const engine::TextLine& line = guessed.lines[i];
                EXPECT_EQ(line.offset, measured.lines[i].offset) << text;
                EXPECT_EQ(line.length, measured.lines[i].length) << text;
                // Only a measured line carries a width to compare. A line settled by the estimate
                // has to agree in offset and length alone.
                if (line.measured) {
                    EXPECT_EQ(line.width, measured.lines[i].width) << text;
                } else {
                    ++settledByTheEstimate;
                }
            }
            lines += guessed.lines.size();
        }
    }
    // Each text is laid out at three widths, so texts that all fitted on one line would give
    // exactly three times their number. More than that shows that lines were really broken.
    EXPECT_GT(lines, texts.size() * 3);
    // Most lines are not shaped at all.
    EXPECT_GT(settledByTheEstimate, lines / 2);
}
