#include "desktop/DesktopInput.h"

#include "book/MainController.h"
#include "book/Page.h"
#include "desktop/ReadingView.h"
#include "platform/media/AudioPlayer.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/SnappingCarousel.h"
#include "recitation/AudioConrol.h"
#include "settings/TextSize.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

const char* NameOf(KeyAction action) {
    switch (action) {
    case KeyAction::PreviousPage:
        return "previous page";
    case KeyAction::NextPage:
        return "next page";
    case KeyAction::ScrollUp:
        return "scroll up";
    case KeyAction::ScrollDown:
        return "scroll down";
    case KeyAction::Top:
        return "top";
    case KeyAction::Bottom:
        return "bottom";
    case KeyAction::PlayOrPause:
        return "play or pause";
    case KeyAction::StepBack:
        return "step back";
    case KeyAction::OpenSearch:
        return "open the search";
    case KeyAction::LargerText:
        return "larger text";
    case KeyAction::SmallerText:
        return "smaller text";
    case KeyAction::DefaultText:
        return "default text size";
    case KeyAction::FullScreen:
        return "full screen";
    }
    return "?";
}

// As far as a wheel notch scrolls the view, held within the content: a key, unlike a wheel
// on an elastic view, never pushes a page past its end to spring back.
void ScrollByNotch(engine::ScrollView& view, float notches) {
    float overflow = view.Content() ? view.Content()->Rect().CanvasRect().height -
                                          view.Viewport().Rect().CanvasRect().height
                                    : 0;
    if (overflow <= 0)
        return;
    // Normalised 1 is the top of the content, so scrolling down lowers it.
    float y = view.NormalizedPosition().y - notches * view.ScrollSensitivity() / overflow;
    view.StopMovement();
    view.SetNormalizedPosition({ view.NormalizedPosition().x, std::clamp(y, 0.0F, 1.0F) });
}

void ScrollToEnd(engine::ScrollView& view, float normalizedY) {
    view.StopMovement();
    view.SetNormalizedPosition({ view.NormalizedPosition().x, normalizedY });
}

// Whether a view at the point scrolls sideways by itself (and so should have the wheel).
bool ScrollsSideways(engine::Scene& scene, engine::Vec2 position) {
    for (engine::Node* node = engine::PointerDispatcher::Raycast(scene, position); node;
         node = node->Parent()) {
        for (int i = 0; i < node->ComponentCount(); ++i) {
            auto* view = dynamic_cast<engine::ScrollView*>(&node->ComponentAt(i));
            if (view && view->IsEnabled() && view->Horizontal() && view->Content() &&
                view->Content()->Rect().CanvasRect().width > view->Viewport().Rect().CanvasRect().width)
                return true;
        }
    }
    return false;
}

} // namespace

void TurnPage(engine::SnappingCarousel& carousel, int step) {
    int count = carousel.ElementCount();
    if (count == 0)
        return;
    int selected = carousel.SelectedIndex();
    int target = std::clamp(selected + step, 0, count - 1);
    if (target != selected)
        carousel.ScrollToIndex(target);
}

void DesktopInput::Update() {
    _sideways.Pass(_scene.FrameTime());
    // A still screen runs no frames, and the gesture's end is counted in them.
    if (double left = _sideways.Remaining(); left > 0)
        _scene.RequestFrameWithin(left);
    for (const engine::KeyboardEvent& event : _scene.Keys().Events()) {
        if (event.kind != engine::KeyboardEvent::Kind::Press)
            continue;
        // Read at each press: Ctrl+F gives the search's field the focus for the presses after it.
        bool fieldFocused = _scene.KeyboardFocus() != nullptr;
        auto action = ActionOf(event.press, fieldFocused);
        if (!action || (event.press.repeat && !Repeats(*action)))
            continue;
        engine::Guarded([&] { Act(*action); },
                        [&] { return std::string("desktop key: ") + NameOf(*action); });
    }
}

void DesktopInput::Act(KeyAction action) {
    ReadingView view = ReadingView::Shown(_scene);
    switch (action) {
    case KeyAction::PreviousPage:
    case KeyAction::NextPage:
        if (view.carousel)
            TurnPage(*view.carousel, action == KeyAction::NextPage ? 1 : -1);
        break;
    case KeyAction::ScrollUp:
    case KeyAction::ScrollDown:
        if (view.scroll)
            ScrollByNotch(*view.scroll, action == KeyAction::ScrollDown ? 1.0F : -1.0F);
        break;
    case KeyAction::Top:
    case KeyAction::Bottom:
        if (view.scroll)
            ScrollToEnd(*view.scroll, action == KeyAction::Top ? 1.0F : 0.0F);
        break;
    case KeyAction::PlayOrPause:
        PlayOrPause(view);
        break;
    case KeyAction::StepBack:
        if (auto* controller = _scene.FindOne<MainController>())
            controller->StepBack();
        break;
    case KeyAction::OpenSearch:
        if (auto* controller = _scene.FindOne<MainController>())
            controller->OpenSearch();
        break;
    case KeyAction::LargerText:
    case KeyAction::SmallerText:
        settings::StepTextSize(_scene, action == KeyAction::LargerText ? 1 : -1);
        break;
    case KeyAction::DefaultText:
        settings::ResetTextSize(_scene);
        break;
    case KeyAction::FullScreen:
        if (_hooks.toggleFullScreen)
            _hooks.toggleFullScreen();
        break;
    }
}

void DesktopInput::PlayOrPause(const ReadingView& view) {
    auto* player = _scene.FindOne<AudioConrol>();
    if (!view.page || !player)
        return;
    if (player->PanelOpen() && player->ClipID() == view.page->TextsID()) {
        // The pause between two plays of a repeat count is part of playing.
        bool playing = (_scene.Audio() && _scene.Audio()->IsPlaying()) || player->RepeatGapLeft() > 0;
        if (playing)
            player->PauseAudio();
        else
            player->ResumeAudio();
        return;
    }
    // As the page's sound control starts it, so that the light follows the page.
    player->Follow(view.page->ArabicBlock());
    player->PlayClip(view.page->TextsID());
}

bool DesktopInput::Wheel(engine::Vec2 position, engine::Vec2 delta) {
    if (std::abs(delta.x) <= std::abs(delta.y))
        return false;
    if (engine::SnappingCarousel* carousel = ReadingView::At(_scene, position).carousel) {
        if (int step = _sideways.Move(delta.x))
            TurnPage(*carousel, step);
        return true;
    }
    return !ScrollsSideways(_scene, position);
}

} // namespace desktop
