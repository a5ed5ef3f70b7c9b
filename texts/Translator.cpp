/*
 * Keeps one translator state per scene and brings the registered texts in line with it. Elements
 * join through AddText, report changed inputs through Touch and leave through Forget; all three
 * work with registry indices, which each element also stores for itself. UpdateTexts uses the
 * touched indices for a short pass when nothing else has changed, and otherwise goes through the
 * whole registry.
 */
#include "texts/Translator.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"
#include "texts/TranslatedText.h"

#include <algorithm>

#include <stdexcept>
#include <string>

namespace {
// Kept apart from State so that the folder can be set before the state exists; building the state
// is what reads it.
struct CatalogueFolder {
    std::filesystem::path folder { "content/texts" };
};
} // namespace

void Translator::UseCatalogueFolder(engine::Scene& scene, std::filesystem::path folder) {
    scene.Context<CatalogueFolder>().folder = std::move(folder);
}

Translator::State& Translator::GetState(engine::Scene& scene) {
    return scene.Context<State>([&scene] {
        // The members not listed keep their defaults; settled being false makes the first pass a
        // full one.
        return State { Languages::Ingush, {}, TextCatalogue::Load(scene.Context<CatalogueFolder>().folder) };
    });
}

Translator::State& Translator::GetState() const { return GetState(GetScene()); }

Translator::Languages Translator::Language(engine::Scene& scene) { return GetState(scene).language; }

const TextCatalogue& Translator::Texts(engine::Scene& scene) { return GetState(scene).texts; }

void Translator::SwitchLanguage(int languageID) {
    // A value that is no row of the catalogue is refused before it is stored, so a broken
    // control cannot leave every later pass failing.
    if (languageID < 0 || languageID >= TextTable::RowCount)
        throw std::out_of_range("language " + std::to_string(languageID) +
                                " is not 0 (Ingush), 1 (Chechen) or 2 (Russian)");
    // A different language no longer matches settledLanguage, so the pass below is a full one.
    GetState().language = static_cast<Languages>(languageID);
    UpdateTexts();
}

void Translator::AddText(TranslatedText& text) {
    State& state = GetState();
    text._registryIndex = state.textsObjects.size();
    state.textsObjects.push_back(&text);
    // A new element has never been rendered, so even a short pass must include it.
    state.touched.push_back(text._registryIndex);
}

void Translator::Touch(const TranslatedText& text) {
    // An element not yet registered needs no entry, since AddText touches it when it joins.
    if (text._registryIndex != TranslatedText::Unregistered)
        GetState().touched.push_back(text._registryIndex);
}

void Translator::Forget(TranslatedText& text) {
    // Looks the state up without building it, so freeing an element does not load the catalogue.
    State* state = GetScene().FindContext<State>();
    std::size_t index = text._registryIndex;
    text._registryIndex = TranslatedText::Unregistered;
    if (!state || index >= state->textsObjects.size())
        return;
    state->textsObjects.erase(state->textsObjects.begin() + static_cast<std::ptrdiff_t>(index));
    // Each stored index must equal the element's position: with five elements and index 2 freed,
    // those at 3 and 4 become 2 and 3.
    for (std::size_t i = index; i < state->textsObjects.size(); ++i)
        state->textsObjects[i]->_registryIndex = i;
    // Must run before the shift below. With index 2 freed, touches {4, 2, 3} become {4, 3} and
    // then {3, 2}; shifting first would turn 3 into 2 and this would drop a live element's touch.
    std::erase(state->touched, index);
    for (std::size_t& touched : state->touched) {
        if (touched > index)
            --touched;
    }
}

std::size_t Translator::RegistrySize(engine::Scene& scene) {
    const State* state = scene.FindContext<State>();
    return state ? state->textsObjects.size() : 0;
}

void Translator::UpdateTexts() {
    State& state = GetState();
    bool onlyTouched = state.settled && state.settledLanguage == state.language &&
                       state.settledLabels == engine::TextLabel::Changes(GetScene());
    // Stays false if a render throws. The touches taken below are then lost, but the next pass is
    // a full one and needs none of them.
    state.settled = false;
    std::vector<std::size_t> touched;
    touched.swap(state.touched);
    // The text elements of a saved copy destroyed this frame are still listed until the
    // copy is freed; they are passed over. An index error ends the pass here, with the
    // elements before it already updated.
    if (onlyTouched) {
        // An element touched several times is rendered once, and sorted indices give registry
        // order.
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        for (std::size_t index : touched) {
            if (TranslatedText* text = state.textsObjects[index]; text->Alive())
                text->Render(state.language, state.texts);
        }
    } else {
        for (TranslatedText* text : state.textsObjects) {
            if (text->Alive())
                text->Render(state.language, state.texts);
        }
    }
    state.settled = true;
    state.settledLanguage = state.language;
    // Read after the renders, so the pass's own label writes do not force the next one to be full.
    state.settledLabels = engine::TextLabel::Changes(GetScene());
}

void Translator::Describe(engine::ClassTable<Translator>& table) {
    table.Operation("SwitchLanguage", &Translator::SwitchLanguage);
}
