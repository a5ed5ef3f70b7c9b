#include "settings/TextSizeControl.h"

#include "settings/TextSize.h"

void TextSizeControl::SetStep(int step) { settings::SetTextSizeStep(GetScene(), step); }

void TextSizeControl::Step(int delta) { settings::StepTextSize(GetScene(), delta); }

void TextSizeControl::Reset() { settings::ResetTextSize(GetScene()); }

void TextSizeControl::OnCreate() { settings::RestoreTextSize(GetScene()); }

void TextSizeControl::Describe(engine::ClassTable<TextSizeControl>& table) {
    table.Operation("SetStep", &TextSizeControl::SetStep)
        .Operation("Step", &TextSizeControl::Step)
        .Operation("Reset", &TextSizeControl::Reset);
}
