// The re-render pass over a book-sized registry: 58 pages with three text blocks each,
// their saved copies and the titles make a few hundred elements; 360 are registered here.

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/TextLabel.h"
#include "texts/TranslatedText.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Registry360 {
    engine::Scene scene;
    TranslatedText* any { nullptr };

    Registry360() {
        Translator::UseCatalogueFolder(scene, std::filesystem::path(DUAS_SOURCE_DIR) / "content" / "texts");
        const char* types[] = { "Transcription", "Foreign", "Russian" };
        auto& registry = engine::ClassRegistry::Instance();
        registry.Add<engine::Graphic>("Graphic");
        registry.Add<engine::TextLabel>("TextLabel");
        registry.Add<Translator>("Translator");
        registry.Add<TranslatedText>("TranslatedText");
        engine::Json nodes = engine::Json::array();
        for (int i = 0; i < 360; ++i) {
            nodes.push_back({ { "name", "Text" + std::to_string(i) },
                              { "components",
                                { { { "class", "TextLabel" } },
                                  { { "class", "TranslatedText" },
                                    { "type", types[i % 3] },
                                    { "textID", i % 58 } } } } });
        }
        engine::SceneLoader::Load(scene, engine::Json { { "nodes", nodes } }, "bench.json");
        any = scene.Root().Child(0).GetComponent<TranslatedText>();
    }
};

// Every element already shows its text: the pass is one comparison per element.
void PassOverSettledTexts(benchmark::State& state) {
    Registry360 book;
    book.any->SwitchLanguage(1);
    for (auto _ : state)
        book.any->SwitchLanguage(1);
    state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(PassOverSettledTexts)->Unit(benchmark::kMicrosecond);

// Every element changes its text: the pass copies one string per element.
void PassSwitchingLanguages(benchmark::State& state) {
    Registry360 book;
    int language = 0;
    for (auto _ : state) {
        language = (language + 1) % 3;
        book.any->SwitchLanguage(language);
    }
    state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(PassSwitchingLanguages)->Unit(benchmark::kMicrosecond);

} // namespace
