#include "settings/TextSizeControl.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "settings/TextSize.h"

void TextSizeControl::SetStep(int step) { settings::SetTextSizeStep(GetScene(), step); }

void TextSizeControl::Step(int delta) { settings::StepTextSize(GetScene(), delta); }

void TextSizeControl::Reset() { settings::ResetTextSize(GetScene()); }

void TextSizeControl::OnCreate() { settings::RestoreTextSize(GetScene()); }

void TextSizeControl::OnFrame() {
    // A change comes with input or a control, before the frame steps: written a frame later,
    // the frame that shows the new size does not also wait for the disk.
    if (!settings::TextSizeUnwritten(GetScene())) {
        _unwrittenSeen = false;
        return;
    }
    if (_unwrittenSeen)
        settings::KeepTextSize(GetScene());
    _unwrittenSeen = !_unwrittenSeen;
}

void TextSizeControl::OnAppPause(bool /*paused*/) { settings::KeepTextSize(GetScene()); }

void TextSizeControl::OnAppQuit() { settings::KeepTextSize(GetScene()); }

void TextSizeControl::Describe(engine::ClassTable<TextSizeControl>& table) {
    table.Operation("SetStep", &TextSizeControl::SetStep)
        .Operation("Step", &TextSizeControl::Step)
        .Operation("Reset", &TextSizeControl::Reset);
}
