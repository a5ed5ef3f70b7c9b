/*
 * Keeps the scene's text size step in a TextSizeState context and carries it to labels, layouts
 * and preferences. Setting a step applies it at once but only marks it unwritten; KeepTextSize
 * does the saving later. RestoreTextSize goes the other way, turning the stored percentage back
 * into a step. When the preferences fail, the error is logged and the step in use stays.
 */
#include "settings/TextSize.h"

#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/TextLabel.h"
#include "settings/TextSizeLayout.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace settings {

namespace {

constexpr int LastStep { static_cast<int>(TextSizePercents.size()) - 1 };

struct TextSizeState {
    int step { DefaultTextSizeStep };
    bool unwritten { false };
};

// Shows `step` everywhere: the labels' factor first, then the layouts that depend on it.
void Apply(engine::Scene& scene, int step) {
    // Stored first, because TextScale on the next line reads the step back from the context.
    scene.Context<TextSizeState>().step = step;
    engine::TextLabel::SetTextScale(scene, static_cast<float>(TextScale(scene)));
    LayOutForTextSize(scene);
}

// Saves the percentage, not the step number: step 2 is written as "120", which keeps its meaning
// if steps are added.
void Write(engine::Scene& scene, int step) {
    engine::PreferencesStore* store = scene.Preferences();
    if (!store)
        return;
    try {
        store->WriteString(TextSizeKey, std::to_string(TextSizePercents.at(static_cast<std::size_t>(step))));
    } catch (const std::exception& e) {
        engine::LogError(std::string("preferences key \"") + TextSizeKey + "\": not written: " + e.what());
    }
}

int StepOfPercent(std::string_view text) {
    int percent = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, percent);
    // The whole text has to be a number, so "120" gives step 2, while "120%" and "130" give -1.
    if (error != std::errc() || at != end)
        return -1;
    auto found = std::find(TextSizePercents.begin(), TextSizePercents.end(), percent);
    return found == TextSizePercents.end() ? -1 : static_cast<int>(found - TextSizePercents.begin());
}

} // namespace

int TextSizeStep(const engine::Scene& scene) {
    const TextSizeState* state = scene.FindContext<TextSizeState>();
    return state ? state->step : DefaultTextSizeStep;
}

void SetTextSizeStep(engine::Scene& scene, int step) {
    step = std::clamp(step, 0, LastStep);
    // Compared after clamping: stepping up from 4 asks for 5, gets 4 and leaves without a new
    // layout or write.
    if (step == TextSizeStep(scene))
        return;
    Apply(scene, step);
    scene.Context<TextSizeState>().unwritten = true;
}

bool TextSizeUnwritten(const engine::Scene& scene) {
    const TextSizeState* state = scene.FindContext<TextSizeState>();
    return state && state->unwritten;
}

void KeepTextSize(engine::Scene& scene) {
    TextSizeState* state = scene.FindContext<TextSizeState>();
    if (!state || !state->unwritten)
        return;
    // Cleared whether or not the write succeeds, so a failure is logged once rather than at each
    // call.
    state->unwritten = false;
    Write(scene, state->step);
}

void StepTextSize(engine::Scene& scene, int delta) { SetTextSizeStep(scene, TextSizeStep(scene) + delta); }

void ResetTextSize(engine::Scene& scene) { SetTextSizeStep(scene, DefaultTextSizeStep); }

double TextScale(const engine::Scene& scene) {
    return TextSizePercents.at(static_cast<std::size_t>(TextSizeStep(scene))) / 100.0;
}

void RestoreTextSize(engine::Scene& scene) {
    engine::PreferencesStore* store = scene.Preferences();
    std::string text;
    try {
        if (!store || !store->HasKey(TextSizeKey))
            return;
        text = store->ReadString(TextSizeKey);
    } catch (const std::exception& e) {
        engine::LogError(std::string("preferences key \"") + TextSizeKey + "\": " + e.what() +
                         "; the text stays at 100 %");
        return;
    }
    int step = StepOfPercent(text);
    if (step < 0) {
        engine::LogError(std::string("preferences key \"") + TextSizeKey + "\": '" + text.substr(0, 40) +
                         "' is no text size (85, 100, 120, 140 or 170); the text stays at 100 %");
        return;
    }
    // Apply rather than SetTextSizeStep, which would mark the value just read as unwritten.
    if (step != TextSizeStep(scene))
        Apply(scene, step);
}

} // namespace settings
