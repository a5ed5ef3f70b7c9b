/*
 * Breaks a label's text into lines on demand, and answers questions about them: the width of a
 * string, the spans to light up, the code point under a canvas point. Fonts, text scale and change
 * counter are shared by the scene's labels through LabelContext. Setters only raise counters;
 * Layout and LitSpans compare these with the values they last worked from and rebuild when one
 * differs. Offsets into the text are bytes, while highlights and hit results count code points, so
 * both directions convert.
 */
#include "platform/ui/TextLabel.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/storage/InputExcerpt.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// The order must match the enum's values: the index is cast to and from Alignment, and CodePointAt
// derives column and row from it.
constexpr std::array<const char*, 9> AlignmentNames { "UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight" };

} // namespace

// What the labels of one scene share.
struct LabelContext {
    unsigned long long changes { 0 };
    // Held weakly, so the context does not keep fonts alive after their owner drops them.
    std::weak_ptr<FontMeasure> installed;
    ApproximateFontMeasure approximate;
    // Changes with every installed measure and every text scale, so labels laid out with the
    // old fonts or sizes lay out again.
    unsigned fontsGeneration { 1 };
    float textScale { 1 };

    // The installed fonts while they live, kept alive in `hold` for the caller's use; else
    // the approximation.
    FontMeasure& Fonts(std::shared_ptr<FontMeasure>& hold) {
        hold = installed.lock();
        return hold ? *hold : approximate;
    }
};

LabelContext& TextLabel::Context() const {
    if (!_context)
        _context = &Owner().GetScene().Context<LabelContext>();
    return *_context;
}

// A label's preferred height is one of the layout's inputs.
void TextLabel::Changed() {
    // The revision makes this label's layout stale, the context's count is what Changes returns
    // for the whole scene, and the note marks the scene as changed.
    ++_revision;
    ++Context().changes;
    SceneChanges::Note();
}

unsigned long long TextLabel::Changes(Scene& scene) { return scene.Context<LabelContext>().changes; }

void TextLabel::SetStyle(FontStyle style) {
    bool bold = style == FontStyle::Bold;
    if (bold == _bold)
        return;
    _bold = bold;
    Changed();
}

void TextLabel::SetFollowsTextSize(bool follows) {
    if (follows == _followsTextSize)
        return;
    _followsTextSize = follows;
    Changed();
}

float TextLabel::TextScale(const Scene& scene) {
    // Only looks the context up, without creating one; a scene that has none reads as scale 1.
    const LabelContext* context = scene.FindContext<LabelContext>();
    return context ? context->textScale : 1.0F;
}

void TextLabel::SetTextScale(Scene& scene, float scale) {
    LabelContext& context = scene.Context<LabelContext>();
    if (scale == context.textScale)
        return;
    context.textScale = scale;
    // Makes every label of the scene stale without visiting them, as Layout compares this
    // generation.
    ++context.fontsGeneration;
    ++context.changes;
    SceneChanges::Note();
}

int TextLabel::PixelSize() const {
    float scale = _followsTextSize ? Context().textScale : 1.0F;
    // Rounds to the nearest whole pixel, halves upward: size 15 at scale 1.5 is 22.5 and gives 23.
    // The result is at least 1.
    long size = std::lround(_fontSize * scale);
    return size < 1 ? 1 : static_cast<int>(size);
}

const TextLayout& TextLabel::Layout() const {
    float width = Owner().Rect().Size().x;
    LabelContext& context = Context();
    // Each test covers a different cause: the revision this label's own changes, the width a
    // resized rectangle, which does not go through Changed, and the generation new fonts or a new
    // text scale.
    if (_laidOut && _layoutRevision == _revision && _layoutWidth == width &&
        _layoutFonts == context.fontsGeneration)
        return _layout;
    std::shared_ptr<FontMeasure> hold;
    _layout = TextLayout::Break(_text, width, context.Fonts(hold), Style(), PixelSize());
    _laidOut = true;
    _layoutRevision = _revision;
    _layoutWidth = width;
    _layoutFonts = context.fontsGeneration;
    // `_layout` is overwritten in place, so this count is how LitSpans notices that the lines are
    // new.
    ++_layoutCount;
    return _layout;
}

int TextLabel::TextWidth(std::string_view text) const {
    std::shared_ptr<FontMeasure> hold;
    return Context().Fonts(hold).TextWidth(Style(), PixelSize(), text);
}

const std::vector<TextLabel::LitSpan>& TextLabel::LitSpans() const {
    // Has to come before the test below, because it may lay out again and raise `_layoutCount`.
    const TextLayout& layout = Layout();
    if (_litSpansFor == _highlightRevision && _litSpansLayout == _layoutCount)
        return _litSpans;
    _litSpansFor = _highlightRevision;
    _litSpansLayout = _layoutCount;
    _litSpans.clear();
    if (!_highlight)
        return _litSpans;
    // Code points to byte offsets; a range past the end of the text stops at it.
    std::size_t from = _text.size();
    std::size_t to = _text.size();
    int codePoint = 0;
    for (std::size_t at = 0; at < _text.size(); ++codePoint) {
        // For "éab" with the range 1 to 2, é takes two bytes, so `from` is 2 and `to` is 3. If the
        // end comes before the start, the loop stops with `from` still at the text's size and
        // nothing is lit.
        if (codePoint == (*_highlight)[0])
            from = at;
        if (codePoint == (*_highlight)[1]) {
            to = at;
            break;
        }
        std::size_t length = 1;
        DecodeCodePoint(_text, at, length);
        at += length;
    }
    std::string_view text(_text);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        std::size_t begin = std::max(from, line.offset);
        std::size_t end = std::min(to, line.offset + line.length);
        if (begin >= end)
            continue;
        // Both edges are measured from the line's start, so the span sits where the text before it
        // ends.
        int left = TextWidth(text.substr(line.offset, begin - line.offset));
        int right = TextWidth(text.substr(line.offset, end - line.offset));
        _litSpans.push_back({ i, static_cast<float>(left), static_cast<float>(right - left) });
    }
    return _litSpans;
}

int TextLabel::CodePointAt(Vec2 canvasPoint) const {
    const TextLayout& layout = Layout();
    // Without lines there is nothing to hit, and a zero line skip would divide by zero below.
    if (layout.lines.empty() || layout.lineSkip <= 0)
        return -1;
    Rect rect = Owner().Rect().CanvasRect();
    Vec2 scale = Owner().Rect().CanvasScale();
    auto alignment = static_cast<int>(_alignment);
    // As the drawer places the lines: the alignment's share of the room left over.
    int columnIndex = alignment % 3;
    int rowIndex = alignment / 3;
    // MiddleRight is 5: column 2 with share 1, row 1 with share 0.5.
    float column = static_cast<float>(columnIndex) * 0.5F;
    float row = static_cast<float>(rowIndex) * 0.5F;
    float textHeight = static_cast<float>(layout.Height()) * scale.y;
    // Canvas y grows upward, so the offset is taken from the top. In a rectangle 100 high, text 40
    // high starts 60 below the top for a lower alignment and 30 below for a middle one.
    float top = rect.Top() - (rect.height - textHeight) * row;
    float fromTop = (top - canvasPoint.y) / (static_cast<float>(layout.lineSkip) * scale.y);
    if (fromTop < 0 || fromTop >= static_cast<float>(layout.lines.size()))
        return -1;
    const TextLine& line = layout.lines[static_cast<std::size_t>(fromTop)];
    float left = rect.x + (rect.width - static_cast<float>(line.width) * scale.x) * column;
    // Dividing by the scale brings the point into the units of `line.width` and TextWidth.
    float x = (canvasPoint.x - left) / scale.x;
    if (x < 0 || x > static_cast<float>(line.width))
        return -1;
    std::string_view text(_text);
    std::size_t at = line.offset;
    // The first cluster whose middle lies past the point.
    while (at < line.offset + line.length) {
        std::size_t next = at + ClusterLength(text, at);
        // For a cluster from 10 to 20 the middle is 15: a point at 14 gives the position before
        // it, one at 16 the position after it. Past the last middle the result is the line's end.
        float middle = static_cast<float>(TextWidth(text.substr(line.offset, at - line.offset)) +
                                          TextWidth(text.substr(line.offset, next - line.offset))) /
                       2;
        if (middle > x)
            break;
        at = next;
    }
    // Counts the code points before the byte offset, from the start of the whole text and not of
    // the line.
    int codePoint = 0;
    for (std::size_t i = 0; i < at;) {
        std::size_t length = 1;
        DecodeCodePoint(_text, i, length);
        i += length;
        ++codePoint;
    }
    return codePoint;
}

void TextLabel::SetFontMeasure(Scene& scene, std::weak_ptr<FontMeasure> measure) {
    LabelContext& context = scene.Context<LabelContext>();
    // The same fonts again (the screen installs them at every layout) change nothing.
    if (context.installed.lock() == measure.lock())
        return;
    context.installed = std::move(measure);
    ++context.fontsGeneration;
    // Every label measures again, and what is laid out by their heights moves with them.
    SceneChanges::Note();
}

void TextLabel::Describe(ClassTable<TextLabel>& table) {
    table.Inherit<Graphic>()
        .Field("text", &TextLabel::_text)
        .Field("fontSize", &TextLabel::_fontSize)
        .Field("alignment", &TextLabel::_alignment)
        .Field("bold", &TextLabel::_bold)
        .Field("followsTextSize", &TextLabel::_followsTextSize)
        .Field("litColor", &TextLabel::_litColor);
}

const char* AlignmentName(TextLabel::Alignment alignment) {
    // A value outside the table throws std::out_of_range instead of reading past the array.
    return AlignmentNames.at(static_cast<std::size_t>(alignment));
}

void FieldCodec<TextLabel::Alignment>::Read(const Json& v, TextLabel::Alignment& out, LoadContext& c) {
    // Only an exact name is accepted. Numbers and other spellings reach Fail, and `out` keeps its
    // earlier value.
    if (v.is_string()) {
        for (std::size_t i = 0; i < AlignmentNames.size(); ++i) {
            if (v.get<std::string>() == AlignmentNames[i]) {
                out = static_cast<TextLabel::Alignment>(i);
                return;
            }
        }
    }
    c.Fail("expected an alignment (UpperLeft, UpperCenter, ..., LowerRight), found " +
           engine::Excerpt(v.dump()));
}

Json FieldCodec<TextLabel::Alignment>::Write(const TextLabel::Alignment& v, const AssetLibrary*) {
    return AlignmentName(v);
}

} // namespace engine
