#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::FontStyle;
using engine::TextLayout;

// Every code point is 10 wide, combining marks included: a breaker that stepped by code
// points would find room for a base letter without its mark and split them.
class CodePointMeasure final : public engine::FontMeasure {
public:
    int LineSkip(FontStyle, int size) override { return size + 4; }
    int TextWidth(FontStyle, int, std::string_view text) override {
        ++calls;
        int points = 0;
        for (unsigned char c : text)
            points += (c & 0xC0) != 0x80 ? 1 : 0;
        return points * 10;
    }
    int calls { 0 };
};

std::vector<std::string> Lines(std::string_view text, float width) {
    CodePointMeasure measure;
    TextLayout layout = TextLayout::Break(text, width, measure, FontStyle::Regular, 20);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines)
        lines.emplace_back(text.substr(line.offset, line.length));
    return lines;
}

bool StartsWithMark(std::string_view line) {
    // U+0300..U+036F are encoded CC 80..CD AF.
    if (line.size() < 2)
        return false;
    auto b0 = static_cast<unsigned char>(line[0]);
    auto b1 = static_cast<unsigned char>(line[1]);
    return b0 == 0xCC || (b0 == 0xCD && b1 <= 0xAF);
}

struct BreakCase {
    std::string text;
    float width;
    std::vector<std::string> lines;
};

TEST(TextLayout, GreedyWrapAndLineFeeds) {
    const std::vector<BreakCase> cases {
        { "aa bb cc", 50, { "aa bb", "cc" } },
        { "aa bb cc", 80, { "aa bb cc" } },
        { "abcdefgh", 30, { "abc", "def", "gh" } },
        { "aa bbbbbbb", 40, { "aa", "bbbb", "bbb" } },
        { "a\n\nb", 100, { "a", "", "b" } },
        { "aa  \nbb", 100, { "aa", "bb" } },
        { "", 100, {} },
        { "wide", 0, { "w", "i", "d", "e" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << '"' << c.text << "\" at width " << c.width;
}

TEST(TextLayout, NeverSplitsALetterFromItsMarks) {
    // Acute (U+0301), ring above (U+030A) and caron (U+030C) over Cyrillic letters.
    const std::string acute = "а\u0301", ring = "у\u030A", caron = "к\u030C";
    const std::vector<BreakCase> cases {
        { "а" + acute, 20, { "а", acute } },
        { "ду" + ring + "ъ", 30, { "ду", ring + "ъ" } },
        { caron + caron + caron, 30, { caron, caron, caron } },
        { "ба " + acute + "х", 30, { "ба", acute + "х" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;

    // And over a long transcription at every width.
    const std::string text = "Бисмилла\u0301хI ар-рахьма\u0301ни ар-рахьи\u0301м у\u030Aк\u030Cа\u0301";
    for (int step = 10; step <= 200; step += 10) {
        auto width = static_cast<float>(step);
        for (const auto& line : Lines(text, width))
            EXPECT_FALSE(StartsWithMark(line)) << "line '" << line << "' at width " << width;
    }
}

TEST(TextLayout, HeightIsLinesTimesLineSkip) {
    CodePointMeasure measure;
    TextLayout layout = TextLayout::Break("aa bb cc\ndd", 50, measure, FontStyle::Regular, 20);
    ASSERT_EQ(layout.lines.size(), 3U);
    EXPECT_EQ(layout.lineSkip, 24);
    EXPECT_EQ(layout.Height(), 72);
    EXPECT_EQ(layout.lines[0].width, 50);
    EXPECT_EQ(layout.lines[1].width, 20);
}

TEST(TextLayout, ClusterTakesEveryFollowingMark) {
    const std::string text = "е\u0301\u030A!";
    EXPECT_EQ(engine::ClusterLength(text, 0), 6U);
    EXPECT_EQ(engine::ClusterLength(text, 6), 1U);
    // A stray continuation byte is a cluster of its own rather than a reason to stop.
    EXPECT_EQ(engine::ClusterLength("\x80"
                                    "a",
                                    0),
              1U);
}

// Widths that do not add up, as shaped text does not: "Т" followed by "а" kerns 3 closer.
// The estimate is whatever the case says, counted apart from the measurements.
class KerningMeasure final : public engine::FontMeasure {
public:
    explicit KerningMeasure(std::function<int(int)> estimate, float overrun = -1, float underrun = -1)
        : _estimate(std::move(estimate)), _overrun(overrun), _underrun(underrun) {}
    int LineSkip(FontStyle, int size) override { return size; }
    int TextWidth(FontStyle, int, std::string_view text) override {
        ++measured;
        int width = Points(text) * 10;
        for (auto at = text.find("Та"); at != std::string_view::npos; at = text.find("Та", at + 1))
            width -= 3;
        return width;
    }
    int EstimateWidth(FontStyle, int, std::string_view text) override { return _estimate(Points(text) * 10); }
    float EstimateOverrun() const override { return _overrun; }
    float EstimateUnderrun() const override { return _underrun; }
    int measured { 0 };

private:
    static int Points(std::string_view text) {
        int points = 0;
        for (unsigned char c : text)
            points += (c & 0xC0) != 0x80 ? 1 : 0;
        return points;
    }
    std::function<int(int)> _estimate;
    float _overrun;
    float _underrun;
};

std::vector<std::string> Lines(std::string_view text, float width, KerningMeasure& measure) {
    TextLayout layout = TextLayout::Break(text, width, measure, FontStyle::Regular, 20);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines)
        lines.emplace_back(text.substr(line.offset, line.length));
    return lines;
}

TEST(TextLayout, TheEstimateNeverChangesTheLines) {
    const std::string text = "  Та Тата а Тататата аа\nТааааааааааааа Та\n\nа Та";
    struct Estimate {
        const char* name;
        std::function<int(int)> estimate;
        // As much as the estimate runs over and under the widths it is given for (-1: not said).
        float overrun;
        float underrun;
    };
    const std::vector<Estimate> estimates {
        { "too narrow", [](int w) { return w / 2; }, -1, -1 },
        { "too narrow, and says so", [](int w) { return w / 2; }, 0, 0.6F },
        { "too wide", [](int w) { return w * 2; }, -1, -1 },
        { "too wide, and says so", [](int w) { return w * 2; }, 1.5F, 0 },
        { "nothing", [](int) { return 0; }, -1, -1 },
        { "slightly wide", [](int w) { return w + 4; }, -1, -1 },
        { "slightly wide, and says so", [](int w) { return w + 4; }, 0.5F, 0 },
        { "uneven", [](int w) { return w % 30 == 0 ? w * 3 : w / 3; }, -1, -1 },
    };
    for (int step = 0; step <= 240; step += 5) {
        auto width = static_cast<float>(step);
        KerningMeasure exact([](int w) { return w; });
        std::vector<std::string> expected = Lines(text, width, exact);
        for (const auto& e : estimates) {
            KerningMeasure guessing(e.estimate, e.overrun, e.underrun);
            EXPECT_EQ(Lines(text, width, guessing), expected) << e.name << " at width " << width;
        }
    }
}

TEST(TextLayout, AGoodEstimateMeasuresOnceOrTwicePerLine) {
    std::string text;
    for (int word = 0; word < 200; ++word)
        text += (word % 3 == 0 ? "Тата " : "аа ");
    struct Case {
        float overrun;
        float underrun;
        double measuredPerLine;
    };
    // Without bounds on the estimate every line measures where it ends and one word on;
    // with one, the word on is measured only when its estimate comes near the width, and
    // with both, only the lines that end near the width are measured at all.
    for (Case c : { Case { -1, -1, 2.0 }, Case { 0.05F, -1, 1.5 }, Case { 0.05F, 0.05F, 0.8 } }) {
        KerningMeasure measure([](int w) { return w; }, c.overrun, c.underrun);
        TextLayout layout = TextLayout::Break(text, 300, measure, FontStyle::Regular, 20);
        ASSERT_GT(layout.lines.size(), 20U);
        EXPECT_LE(measure.measured, static_cast<double>(layout.lines.size()) * c.measuredPerLine)
            << "overrun " << c.overrun << ", underrun " << c.underrun;
    }
}

} // namespace
