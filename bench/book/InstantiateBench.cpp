// A copy of the page template as the sections and the saved pages make it, 116 times at
// start: its nodes, components and rectangles made, its fields read and its references
// pointed into the copy; detached, so no step runs. The scene is the whole book's, with an
// empty store, so that the copy registers among as many components as at start.

#include "bench/book/BenchBook.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneLoader.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

void BuildACopyOfThePageTemplate(benchmark::State& state) {
    BenchBook::PrepareProcess();
    static ScratchFolder prefs("instantiate");
    static std::unique_ptr<BenchBook> book;
    if (!book) {
        BenchBook::Options options;
        options.prefs = prefs.Path();
        book = std::make_unique<BenchBook>(options);
        book->Run(std::string("frames 1\n"));
    }
    engine::Scene& scene = book->GetScene();
    const engine::Template* page = scene.FindTemplate("Page");
    if (!page)
        throw std::logic_error("the scene has no Page template");
    for (auto _ : state) {
        std::unique_ptr<engine::Node> copy = engine::SceneLoader::BuildTemplate(scene, *page);
        benchmark::DoNotOptimize(copy.get());
        state.PauseTiming();
        copy.reset();
        // Closes the gaps the copy's components left in the scene's lists.
        scene.EndFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildACopyOfThePageTemplate)->Unit(benchmark::kMicrosecond);

} // namespace
