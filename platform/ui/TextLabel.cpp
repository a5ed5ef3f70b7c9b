#include "platform/ui/TextLabel.h"
#include "platform/storage/InputExcerpt.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr std::array<const char*, 9> AlignmentNames { "UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight" };

} // namespace

// What the labels of one scene share.
struct LabelContext {
    unsigned long long changes { 0 };
    std::weak_ptr<FontMeasure> installed;
    ApproximateFontMeasure approximate;
    // Changes with every installed measure, so labels laid out with the old fonts lay out again.
    unsigned fontsGeneration { 1 };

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

int TextLabel::PixelSize() const {
    long size = std::lround(_fontSize);
    return size < 1 ? 1 : static_cast<int>(size);
}

const TextLayout& TextLabel::Layout() const {
    float width = Owner().Rect().Size().x;
    LabelContext& context = Context();
    if (_laidOut && _layoutRevision == _revision && _layoutWidth == width &&
        _layoutFonts == context.fontsGeneration)
        return _layout;
    std::shared_ptr<FontMeasure> hold;
    _layout = TextLayout::Break(_text, width, context.Fonts(hold), Style(), PixelSize());
    _laidOut = true;
    _layoutRevision = _revision;
    _layoutWidth = width;
    _layoutFonts = context.fontsGeneration;
    ++_layoutCount;
    return _layout;
}

int TextLabel::TextWidth(std::string_view text) const {
    std::shared_ptr<FontMeasure> hold;
    return Context().Fonts(hold).TextWidth(Style(), PixelSize(), text);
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
        .Field("bold", &TextLabel::_bold);
}

const char* AlignmentName(TextLabel::Alignment alignment) {
    return AlignmentNames.at(static_cast<std::size_t>(alignment));
}

void FieldCodec<TextLabel::Alignment>::Read(const Json& v, TextLabel::Alignment& out, LoadContext& c) {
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
