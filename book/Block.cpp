#include "book/Block.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/DeferredWork.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "texts/TranslatedText.h"

#include <cmath>
#include <stdexcept>

void Block::SetHidden(bool hidden) {
    _hideBlock = hidden;
    _unhideBlock = !hidden;
    _hidden = hidden;
    // The first frame of the motion; each frame that moves the size is a scene change, which
    // brings the next. Near its end a share of the way rounds to nothing and the size stands,
    // flag still set, and so may the loop.
    GetScene().RequestFrame();
}

void Block::OnCreate() {
    _image = GetComponent<engine::Image>();
    _rectTransform = &Owner();
}

void Block::OnEnable() {
    MeasureWhenShown();
    UpdateScrollContentSize();
}

void Block::MeasureWhenShown() {
    engine::DeferredWork& work = engine::DeferredWork::Of(GetScene());
    if (!work.Deferring()) {
        UpdateSize();
        return;
    }
    if (_measureWaits)
        return;
    _measureWaits = true;
    work.Add([self = engine::Ref<Block>(this)] {
        if (Block* block = self.Get()) {
            block->_measureWaits = false;
            block->UpdateSize();
        }
    });
}

void Block::UpdateSize() {
    if (!_rectTransform)
        _rectTransform = &Owner();
    // The label on the text element's node: the element itself may not be created yet.
    auto* label = _text.Require().GetComponent<engine::TextLabel>();
    if (!label)
        throw std::logic_error("the text element of block " + Owner().Path() + " has no label");
    engine::RectTransform& rect = _rectTransform->Rect();
    // Measured unclipped, so the whole text counts even where a mask above would cut it.
    label->SetMaskable(false);
    engine::Vec2 size { rect.SizeDelta().x, label->PreferredHeight() };
    rect.SetSizeDelta(size);
    _startSize = size;
    _finalSize = { size.x, 0 };
    label->SetMaskable(true);
}

void Block::Remeasure() {
    if (!_rectTransform)
        _rectTransform = &Owner();
    float height = _rectTransform->Rect().SizeDelta().y;
    UpdateSize();
    if (!_hidden)
        return;
    engine::RectTransform& rect = _rectTransform->Rect();
    rect.SetSizeDelta({ rect.SizeDelta().x, height });
}

namespace {
// The last half unit of a block's way is under a pixel: it moves on in frames that run for
// anything else, and asks for none itself (SceneChanges::Paced), so that the share of a share
// of the way does not keep the screen drawing for seconds after the fold looks done.
constexpr float InvisibleWay { 0.5F };

void MoveTo(engine::RectTransform& rect, engine::Vec2 next, float target) {
    if (std::abs(next.y - target) < InvisibleWay) {
        engine::SceneChanges::Paced unseen;
        rect.SetSizeDelta(next);
    } else {
        rect.SetSizeDelta(next);
    }
}
} // namespace

void Block::OnFrame() {
    // Per frame, by the fixed time step: a fixed share of the remaining way each frame.
    float step = GetScene().FixedTimeStep();
    engine::RectTransform& rect = _rectTransform.Require().Rect();
    if (_hideBlock) {
        float t = engine::Clamp01(step * CollapseFactor);
        engine::Vec2 size = rect.SizeDelta();
        engine::Vec2 next = size + (_finalSize - size) * t;
        MoveTo(rect, next, _finalSize.y);
        if (next.y <= 0)
            _hideBlock = false;
    }
    if (_unhideBlock) {
        float t = engine::Clamp01(step * ExpandFactor);
        engine::Vec2 size = rect.SizeDelta();
        engine::Vec2 next = size + (_startSize - size) * t;
        MoveTo(rect, next, _startSize.y);
        if (next.y >= _startSize.y)
            _unhideBlock = false;
    }
}

void Block::DisableBlock() {
    _image->SetFillAmount(1);
    Owner().SetActive(false);
}

void Block::Describe(engine::ClassTable<Block>& table) {
    table.Inherit<Page>()
        .Field("text", &Block::_text)
        .Field("hidden", &Block::_hidden)
        .Field("image", &Block::_image)
        .Field("rectTransform", &Block::_rectTransform)
        .Field("hideBlock", &Block::_hideBlock)
        .Field("unhideBlock", &Block::_unhideBlock)
        .Field("startSize", &Block::_startSize)
        .Field("finalSize", &Block::_finalSize)
        .Operation("DisableBlock", &Block::DisableBlock);
}
