#include "texts/Translator.h"

#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"
#include "texts/TranslatedText.h"

#include <algorithm>

#include <stdexcept>
#include <string>

namespace {
struct CatalogueFolder {
    std::filesystem::path folder { "content/texts" };
};
} // namespace

void Translator::UseCatalogueFolder(engine::Scene& scene, std::filesystem::path folder) {
    scene.Context<CatalogueFolder>().folder = std::move(folder);
}

Translator::State& Translator::GetState(engine::Scene& scene) {
    return scene.Context<State>([&scene] {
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
    GetState().language = static_cast<Languages>(languageID);
    UpdateTexts();
}

void Translator::AddText(TranslatedText& text) {
    State& state = GetState();
    text._registryIndex = state.textsObjects.size();
    state.textsObjects.emplace_back(&text);
    state.touched.push_back(text._registryIndex);
}

void Translator::Touch(const TranslatedText& text) {
    if (text._registryIndex != TranslatedText::Unregistered)
        GetState().touched.push_back(text._registryIndex);
}

void Translator::UpdateTexts() {
    State& state = GetState();
    bool onlyTouched = state.settled && state.settledLanguage == state.language &&
                       state.settledLabels == engine::TextLabel::Changes(GetScene());
    state.settled = false;
    std::vector<std::size_t> touched;
    touched.swap(state.touched);
    // The registry keeps every element ever registered; the text elements of destroyed
    // saved copies read absent and are passed over. An index error ends the pass here,
    // with the elements before it already updated.
    if (onlyTouched) {
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        for (std::size_t index : touched) {
            if (TranslatedText* text = state.textsObjects[index].Get())
                text->Render(state.language, state.texts);
        }
    } else {
        for (const auto& element : state.textsObjects) {
            if (TranslatedText* text = element.Get())
                text->Render(state.language, state.texts);
        }
    }
    state.settled = true;
    state.settledLanguage = state.language;
    state.settledLabels = engine::TextLabel::Changes(GetScene());
}

void Translator::Describe(engine::ClassTable<Translator>& table) {
    table.Operation("SwitchLanguage", &Translator::SwitchLanguage);
}
