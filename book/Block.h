#pragma once

#include "book/Page.h"
#include "platform/core/Math.h"

namespace engine {
class Image;
}
class TranslatedText;

// A collapsible text block of a page. It measures its full height from its label and
// animates its height toward that or toward 0. It inherits the page's start step, which
// leaves it unchanged while its page fields are empty.
//
// Sizes are the rectangle's size delta: blocks stretch horizontally in their stack, so
// the width part is kept as it is and only the height is driven.
class Block : public Page {
public:
    // Share of the remaining height covered per frame, per second of fixed time step.
    static constexpr float CollapseFactor { 5 };
    static constexpr float ExpandFactor { 2 };

    TranslatedText* Text() const { return _text.Get(); }
    bool Hidden() const { return _hidden; }
    // true starts the collapse, false the expansion, also when the value does not change.
    void SetHidden(bool hidden);
    bool Collapsing() const { return _hideBlock; }
    bool Expanding() const { return _unhideBlock; }
    engine::Vec2 StartSize() const { return _startSize; }
    engine::Vec2 FinalSize() const { return _finalSize; }

    // Measures the full height of the label's current text at its current width.
    void UpdateSize();
    // UpdateSize once the first frame has shown what it shows (DeferredWork), or at once when
    // that has passed. Asked again before then (the block enabled, then its text set), the
    // block is still measured once, with the text it has by then.
    void MeasureWhenShown();
    // Measures again after the text's size changed, keeping how far the block is folded: an
    // open block takes its new full height, a folded or folding one keeps its own.
    void Remeasure();
    // Bound in the scene: fills the block's image and deactivates the block.
    void DisableBlock();

    static void Describe(engine::ClassTable<Block>& table);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Ref<TranslatedText> _text;
    bool _hidden { false };
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Node> _rectTransform;
    bool _hideBlock { false };
    bool _unhideBlock { false };
    bool _measureWaits { false };
    engine::Vec2 _startSize {};
    engine::Vec2 _finalSize {};
};
