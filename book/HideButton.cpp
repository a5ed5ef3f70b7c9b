#include "book/HideButton.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"
#include "platform/ui/Image.h"

#include <optional>

void HideButton::HideAndUnhideText() {
    bool wasHidden = _textHidden;
    _hideBlock = wasHidden;
    _unhideBlock = !wasHidden;
    _textHidden = !wasHidden;
    // The first frame of the motion; the fill and the turn it writes bring the ones after.
    GetScene().RequestFrame();
}

void HideButton::OnStart() {
    _startRotation = _triangleTransform->Rect().Rotation();
    _finalRotation = HalfTurn;
}

namespace {
// The last twentieth of a percent of the line (half a unit of the widest) is under a pixel, and
// the triangle's turn by then a share of a share of a degree: the toggle moves on in frames that
// run for anything else and asks for none itself, as a block's fold does.
constexpr float InvisibleFill { 5e-4F };
} // namespace

void HideButton::OnFrame() {
    // Most toggles of the book stand still, most of the time.
    if (!_hideBlock && !_unhideBlock)
        return;
    float shown = _patternLine.Require().FillAmount();
    std::optional<engine::SceneChanges::Paced> unseen;
    if ((_hideBlock && shown < InvisibleFill) || (_unhideBlock && 1 - shown < InvisibleFill))
        unseen.emplace();
    // The line moves by the smoothstep weight, the triangle by the plain one, per frame.
    float s = engine::Clamp01(GetScene().FixedTimeStep() * AnimationFactor);
    float h = engine::SmoothStep01(s);
    if (_hideBlock) {
        engine::Image& line = _patternLine.Require();
        float fill = line.FillAmount();
        line.SetFillAmount(fill + (0 - fill) * h);
        if (line.FillAmount() <= 0) {
            _hideBlock = false;
        } else {
            engine::RectTransform& triangle = _triangleTransform->Rect();
            triangle.SetRotation(engine::Nlerp(triangle.Rotation(), _startRotation, s));
        }
    }
    if (_unhideBlock) {
        engine::Image& line = _patternLine.Require();
        float fill = line.FillAmount();
        line.SetFillAmount(fill + (1 - fill) * h);
        if (line.FillAmount() >= 1) {
            _unhideBlock = false;
        } else {
            engine::RectTransform& triangle = _triangleTransform->Rect();
            triangle.SetRotation(engine::Nlerp(triangle.Rotation(), _finalRotation, s));
        }
    }
}

void HideButton::Describe(engine::ClassTable<HideButton>& table) {
    table.Field("patternLine", &HideButton::_patternLine)
        .Field("triangleTransform", &HideButton::_triangleTransform)
        .Field("startRotation", &HideButton::_startRotation)
        .Field("finalRotation", &HideButton::_finalRotation)
        .Field("hideBlock", &HideButton::_hideBlock)
        .Field("unhideBlock", &HideButton::_unhideBlock)
        .Field("textHidden", &HideButton::_textHidden)
        .Operation("HideAndUnhideText", &HideButton::HideAndUnhideText);
}
