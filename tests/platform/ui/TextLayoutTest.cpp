#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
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

// Widths as CodePointMeasure's, guessed by a rule of the test's, everything prepared
// remembered: what the breaker asks later is either prepared already or a miss.
class PreparingMeasure final : public engine::FontMeasure {
public:
    using Guess = int (*)(int exact, std::string_view text);
    explicit PreparingMeasure(Guess guess) : _guess(guess) {}
    int LineSkip(FontStyle, int size) override { return size + 4; }
    int TextWidth(FontStyle style, int size, std::string_view text) override {
        if (!prepared.contains(std::string(text)))
            ++misses;
        return _exact.TextWidth(style, size, text);
    }
    bool Prepares() const override { return true; }
    int GuessWidth(FontStyle style, int size, std::string_view text) override {
        return _guess(_exact.TextWidth(style, size, text), text);
    }
    void Prepare(FontStyle, int, std::span<const std::string_view> texts) override {
        ++batches;
        for (std::string_view text : texts)
            prepared.emplace(text);
    }
    std::set<std::string> prepared;
    int misses { 0 };
    int batches { 0 };

private:
    Guess _guess;
    CodePointMeasure _exact;
};

struct Layout {
    std::vector<std::size_t> offsets;
    std::vector<std::size_t> lengths;
    std::vector<int> widths;
    bool operator==(const Layout&) const = default;
};

Layout Of(const TextLayout& layout) {
    Layout out;
    for (const auto& line : layout.lines) {
        out.offsets.push_back(line.offset);
        out.lengths.push_back(line.length);
        out.widths.push_back(line.width);
    }
    return out;
}

// Thirty words of two to nine letters, a line feed after every tenth.
std::string LongText() {
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += std::string(static_cast<std::size_t>(2 + (i * 7) % 8), static_cast<char>('a' + i % 26));
        text += i % 10 == 9 ? "\n" : " ";
    }
    return text + "abcdefghijklmnopqrstuvwxyz";
}

TEST(TextLayout, GuessesDecideOnlyWhatIsPreparedNeverTheLines) {
    struct Case {
        const char* name;
        PreparingMeasure::Guess guess;
        bool allPrepared;
    };
    const Case cases[] {
        { "exact guesses", [](int exact, std::string_view) { return exact; }, true },
        { "twice too wide", [](int exact, std::string_view) { return exact * 2; }, false },
        { "half as wide", [](int exact, std::string_view) { return exact / 2; }, false },
        { "off by a letter now and then",
          [](int exact, std::string_view text) { return exact + (text.size() % 3 == 0 ? 10 : -10); }, false },
        { "nothing", [](int, std::string_view) { return 0; }, false },
    };
    const std::string texts[] { LongText(), "aa bb cc dd ee ff gg hh", "abcdefghijklmnop qr", "  a\n\nb c" };
    for (const Case& c : cases) {
        for (const std::string& text : texts) {
            for (float width : { 25.0F, 60.0F, 95.0F, 400.0F }) {
                CodePointMeasure plain;
                PreparingMeasure preparing(c.guess);
                Layout expected = Of(TextLayout::Break(text, width, plain, FontStyle::Regular, 20));
                Layout got = Of(TextLayout::Break(text, width, preparing, FontStyle::Regular, 20));
                EXPECT_EQ(got, expected) << c.name << ", width " << width << ": " << text;
                EXPECT_GT(preparing.batches, 0) << c.name;
                if (c.allPrepared) {
                    EXPECT_EQ(preparing.misses, 0) << c.name << ", width " << width << ": " << text;
                }
            }
        }
    }
}

TEST(TextLayout, AWrongGuessIsForeseenAgainFromTheLineItMisplaced) {
    // Guesses are exact except for one word, guessed far too wide: the line it ends differs,
    // and every line after it starts where no guess had one start.
    PreparingMeasure preparing([](int exact, std::string_view text) {
        return text.find("ffff") != std::string_view::npos ? exact + 1000 : exact;
    });
    const std::string text = "aa bb cc dd ee ffff gg hh ii jj kk ll mm nn oo pp";
    CodePointMeasure plain;
    EXPECT_EQ(Of(TextLayout::Break(text, 80, preparing, FontStyle::Regular, 20)),
              Of(TextLayout::Break(text, 80, plain, FontStyle::Regular, 20)));
    EXPECT_GE(preparing.batches, 2);
    EXPECT_LE(preparing.misses, 3) << "only around the misplaced line";
}

} // namespace
