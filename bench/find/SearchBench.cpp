// What a keystroke in the search field costs: the whole book searched for the query typed so
// far (the goal is at most 2 ms), and the fragments of every result made, as the screen shows
// them. Queries go from the shortest, which matches nearly every text, to a long one that
// matches nothing.
#include "find/Fragment.h"
#include "find/PageReferences.h"
#include "find/SearchIndex.h"
#include "texts/TextCatalogue.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const SearchIndex& Index() {
    static const SearchIndex index = SearchIndex::Build(
        TextCatalogue::Load(DUAS_SOURCE_DIR "/content/texts"),
        PageReferences::Load(std::string(DUAS_SOURCE_DIR "/content/") + PageReferences::ContentPath));
    return index;
}

const char* const Queries[] = {
    "а",
    "хьаг1",
    "раббана",
    "2:201",
    "мольба об избавлении от зависти",
    "Господь наш, прости нас и наших братьев, которые опередили нас в вере, и не"
};

void Keystroke(benchmark::State& state) {
    const char* query = Queries[state.range(0)];
    state.SetLabel(query);
    std::size_t hits = 0;
    for (auto _ : state) {
        auto results = Index().Search(query, 0);
        hits = 0;
        for (const auto& result : results)
            hits += result.hits.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(Keystroke)->DenseRange(0, std::size(Queries) - 1)->Unit(benchmark::kMicrosecond);

void KeystrokeWithFragments(benchmark::State& state) {
    const char* query = Queries[state.range(0)];
    state.SetLabel(query);
    for (auto _ : state) {
        auto results = Index().Search(query, 0);
        for (const auto& result : results) {
            for (const auto& hit : result.hits)
                benchmark::DoNotOptimize(Fragment::Around(hit.entry->text, hit.begin, hit.end));
        }
    }
}
BENCHMARK(KeystrokeWithFragments)->DenseRange(0, std::size(Queries) - 1)->Unit(benchmark::kMicrosecond);

void TenThousandCharacterQuery(benchmark::State& state) {
    std::string query;
    for (int i = 0; i < 10000; ++i)
        query += "а";
    for (auto _ : state)
        benchmark::DoNotOptimize(Index().Search(query, 0));
}
BENCHMARK(TenThousandCharacterQuery)->Unit(benchmark::kMicrosecond);

void BuildIndex(benchmark::State& state) {
    auto texts = TextCatalogue::Load(DUAS_SOURCE_DIR "/content/texts");
    auto references =
        PageReferences::Load(std::string(DUAS_SOURCE_DIR "/content/") + PageReferences::ContentPath);
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchIndex::Build(texts, references));
}
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);

} // namespace
