#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "texts/TextCatalogue.h"

#include <filesystem>
#include <vector>

namespace engine {
class Scene;
}

class TranslatedText;

// The current interface language, the registry of every text element, and the
// re-render pass that fills them all from the catalogue. The state is the app's: one per
// scene, built at its first use, never stored; Translator components only give controls
// something to bind SwitchLanguage to, and all of one scene act on the same state.
class Translator : public engine::Component {
public:
    enum class Languages { Ingush = 0, Chechen = 1, Russian = 2, Null = 3 };
    enum class BlockType { Button = 0, Transcription = 1, Foreign = 2, Russian = 3, Other = 4 };
    // The last language, for the description's range check (Null is "no language").
    friend constexpr Languages LastOf(Languages) { return Languages::Null; }

    static constexpr float RussianFontSize { 56.0F };
    static constexpr float TranslationFontSize { 42.0F };

    static Languages Language(engine::Scene& scene);
    // Bound to the language controls (0 Ingush, 1 Chechen, 2 Russian); re-renders every text.
    void SwitchLanguage(int languageID);
    // The text catalogue itself, read-only.
    static const TextCatalogue& Texts(engine::Scene& scene);

    // Where the catalogue's tables are read from ("content/texts" under the working folder
    // unless set). Takes effect only before the first use of the scene's translator state.
    static void UseCatalogueFolder(engine::Scene& scene, std::filesystem::path folder);

    // Elements in the registry of `scene`: the live ones, since a freed element leaves it.
    static std::size_t RegistrySize(engine::Scene& scene);

    static void Describe(engine::ClassTable<Translator>& table);

protected:
    void AddText(TranslatedText& text);
    void UpdateTexts();
    // An element's own inputs (ID, saved language) changed: the next pass renders it even
    // when nothing else changed.
    void Touch(const TranslatedText& text);
    // Takes a freed element out of the registry, the later ones and their touches moving up.
    void Forget(TranslatedText& text);

private:
    // Built at first use, in this order: the current language Ingush, the empty
    // registry, then the catalogue (which throws CatalogueError when its content is broken).
    //
    // A pass renders every registered element unless the last pass went through to the end,
    // the language is the same and no label anywhere changed since: then only the elements
    // touched since can differ from what they show, and only they are rendered, in
    // registry order.
    struct State {
        Languages language { Languages::Ingush };
        // Elements leave it as they are freed, so no pointer here dangles; a destroyed element
        // waits for the end of its frame, and a pass passes over it.
        std::vector<TranslatedText*> textsObjects;
        TextCatalogue texts;
        std::vector<std::size_t> touched {};
        bool settled { false };
        Languages settledLanguage { Languages::Null };
        unsigned long long settledLabels { 0 };
    };
    static State& GetState(engine::Scene& scene);
    State& GetState() const;
};
