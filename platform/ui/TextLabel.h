#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/layout/LayoutElement.h"
#include "platform/scene/FieldCodecFwd.h"
#include "platform/scene/JsonFwd.h"
#include "platform/ui/FontMeasure.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;
struct LabelContext;

// A text drawn in its node's rectangle, broken into lines at the rectangle's width.
// Setting the text or the font size it already has returns at once, so a re-render pass
// over settled texts costs one comparison each. The lines are laid out when someone asks
// (PreferredHeight, drawing) and only again after the text, font size, style or width
// changed; the drawer rasterises only labels it draws.
class TextLabel : public Graphic, public LayoutElement {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    TextLabel() { _color = Color::FromBytes(50, 38, 28); }

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) {
        if (text == _text)
            return;
        _text.assign(text);
        Changed();
    }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) {
        if (size == _fontSize)
            return;
        _fontSize = size;
        Changed();
    }
    FontStyle Style() const { return _bold ? FontStyle::Bold : FontStyle::Regular; }
    void SetStyle(FontStyle style);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { SceneChanges::Write(_alignment, alignment); }

    // A lit range of code points of the text, [first, end): drawn over a background of
    // LitColor(), as a word being recited is. Setting the range it has returns at once;
    // moving it lays out nothing, it only measures the lit piece of its lines.
    const std::optional<std::array<int, 2>>& Highlight() const { return _highlight; }
    void SetHighlight(std::optional<std::array<int, 2>> range) {
        if (range == _highlight)
            return;
        _highlight = range;
        ++_highlightRevision;
        SceneChanges::Note();
    }
    Color LitColor() const { return _litColor; }
    // Where the lit range lies, one span per line it touches: the line, and the span's left
    // edge from the line's start and its width, in the label's units as laid out.
    struct LitSpan {
        std::size_t line { 0 };
        float x { 0 };
        float width { 0 };
    };
    const std::vector<LitSpan>& LitSpans() const;
    // The code point drawn under a canvas point (a tap), or -1 off the text's lines.
    int CodePointAt(Vec2 canvasPoint) const;

    // Grows with every change of text, font size or style.
    unsigned Revision() const { return _revision; }
    // Grows with every change of any label's text, font size or style in `scene`.
    static unsigned long long Changes(Scene& scene);
    // The font size in whole pixels, as fonts are opened: the font size times the scene's
    // text scale for a label that follows it.
    int PixelSize() const;

    // Reading texts follow the reader's text size; titles, counters and controls keep theirs.
    bool FollowsTextSize() const { return _followsTextSize; }
    void SetFollowsTextSize(bool follows);
    // The factor the labels of `scene` that follow the text size draw at (1 unless set). A new
    // factor lays those labels out again when next measured or drawn.
    static float TextScale(const Scene& scene);
    static void SetTextScale(Scene& scene, float scale);

    // The height the current text needs at the rectangle's current width: lines × line skip.
    float PreferredHeight() const override { return static_cast<float>(Layout().Height()); }
    // The lines as they are drawn, laid out again only when something they depend on changed.
    const TextLayout& Layout() const;
    // Width of `text` as one line in this label's font, style and size, in pixels.
    int TextWidth(std::string_view text) const;
    // How many times the lines were laid out (stays put while nothing changes).
    unsigned LayoutCount() const { return _layoutCount; }

    // The fonts the labels of `scene` measure with, held weakly: the screen that lays the
    // scene out installs its own, and while none is installed (or once it is gone) labels
    // measure with the built-in approximation.
    static void SetFontMeasure(Scene& scene, std::weak_ptr<FontMeasure> measure);

    static void Describe(ClassTable<TextLabel>& table);

private:
    void Changed();
    // The scene's label state, found once.
    LabelContext& Context() const;

    mutable LabelContext* _context { nullptr };

    std::string _text;
    float _fontSize { 36 };
    bool _bold { false };
    bool _followsTextSize { false };
    Alignment _alignment { Alignment::UpperLeft };
    unsigned _revision { 0 };

    // The key the cached lines were made for.
    mutable TextLayout _layout;
    mutable unsigned _layoutRevision { 0 };
    mutable float _layoutWidth { -1 };
    mutable unsigned _layoutFonts { 0 };
    mutable bool _laidOut { false };
    mutable unsigned _layoutCount { 0 };

    std::optional<std::array<int, 2>> _highlight;
    unsigned _highlightRevision { 0 };
    Color _litColor { Color::FromBytes(0xEB, 0xCB, 0x9C) };
    // The spans measured for this highlight revision and layout count.
    mutable std::vector<LitSpan> _litSpans;
    mutable unsigned _litSpansFor { ~0U };
    mutable unsigned _litSpansLayout { ~0U };
};

const char* AlignmentName(TextLabel::Alignment alignment);

template <> struct FieldCodec<TextLabel::Alignment> {
    static void Read(const Json& v, TextLabel::Alignment& out, LoadContext& c);
    static Json Write(const TextLabel::Alignment& v, const AssetLibrary*);
};

} // namespace engine
