// The reader changes the text size on the longest page of the book (text 38, the fourth page of
// section 5), its saved copy in the scene too: from the call to the end of the next frame's
// layout, the page, its blocks and its Arabic picture measured again with the real fonts, and
// every page and copy shown with it. One iteration is one change, up or down by a step across
// all five sizes, so the largest sizes count as often as the smallest. The bar is 5 ms.
// Keeping the step (the key's atomic write, flushed to the disk) happens a frame later and is
// timed on its own.

#include "bench/book/BenchBook.h"
#include "platform/scene/Scene.h"
#include "settings/TextSize.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const std::string Section5 = "/Canvas/Chapters/Sections/Section5/Pages/";
const std::string NextPage = "drag 900 1000 200 1000 8\nwait 1\n";

const std::string OpenTheLongestPage = "frames 2\ntap /Canvas/Chapters/Start/Book\n"
                                       "tap /Canvas/Chapters/Menu/Scroll/Content/Entry5\n" +
                                       NextPage + NextPage + NextPage;

BenchBook& TheLongestPageOpen() {
    BenchBook::PrepareProcess();
    static ScratchFolder prefs("textsize");
    static std::unique_ptr<BenchBook> book;
    if (!book) {
        BenchBook::Options options;
        options.prefs = prefs.Path();
        book = std::make_unique<BenchBook>(options);
        book->Run(OpenTheLongestPage + "tap " + Section5 + "Page3/Bar/Save\nwait 1\n");
    }
    return *book;
}

void ChangingTheTextSizeOnTheOpenPage(benchmark::State& state) {
    BenchBook& book = TheLongestPageOpen();
    engine::Scene& scene = book.GetScene();
    // The write belongs to the frame after; without a store there is none.
    engine::PreferencesStore* store = scene.Preferences();
    scene.SetPreferences(nullptr);
    int delta = 1;
    for (auto _ : state) {
        int step = settings::TextSizeStep(scene);
        if (step + delta < 0 || step + delta >= static_cast<int>(settings::TextSizePercents.size()))
            delta = -delta;
        settings::StepTextSize(scene, delta);
        book.Frame();
    }
    settings::ResetTextSize(scene);
    book.Frame();
    scene.SetPreferences(store);
}
BENCHMARK(ChangingTheTextSizeOnTheOpenPage)->Unit(benchmark::kMillisecond);

void KeepingTheTextSize(benchmark::State& state) {
    BenchBook& book = TheLongestPageOpen();
    engine::Scene& scene = book.GetScene();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        settings::SetTextSizeStep(scene, step);
        step = step == 0 ? 1 : 0;
        state.ResumeTiming();
        settings::KeepTextSize(scene);
    }
    settings::ResetTextSize(scene);
    settings::KeepTextSize(scene);
}
BENCHMARK(KeepingTheTextSize)->Unit(benchmark::kMillisecond);

// The first change of a run to 170 %, on a book of its own: the fonts open at the new sizes
// and the size's picture is read.
void TheFirstChangeToTheLargestSize(benchmark::State& state) {
    BenchBook::PrepareProcess();
    static ScratchFolder prefs("textsize-first");
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchBook::Options options;
        options.prefs = prefs.Path() / std::to_string(run++);
        auto book = std::make_unique<BenchBook>(options);
        book->Run(OpenTheLongestPage);
        book->GetScene().SetPreferences(nullptr);
        state.ResumeTiming();
        settings::SetTextSizeStep(book->GetScene(), 4);
        book->Frame();
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(TheFirstChangeToTheLargestSize)->Iterations(5)->Unit(benchmark::kMillisecond);

// The frame alone at a size that stays, for what the change itself adds.
void AFrameOfTheOpenPageAtRest(benchmark::State& state) {
    BenchBook& book = TheLongestPageOpen();
    settings::SetTextSizeStep(book.GetScene(), static_cast<int>(state.range(0)));
    book.Frame();
    for (auto _ : state)
        book.Frame();
    settings::ResetTextSize(book.GetScene());
}
BENCHMARK(AFrameOfTheOpenPageAtRest)->ArgName("step")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
