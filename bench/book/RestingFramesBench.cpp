// A frame of a screen at rest, the book built with an empty store: on the start screen,
// where every section's pages and the saved pages are in the scene beneath it, and on a
// section's page, where only that section's pages are. Steps and layout, as a headless
// frame; the start screen's frame should cost about what the section's does.

#include "bench/book/BenchBook.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum Screen { StartScreen = 0, SectionPage = 1 };

BenchBook& BookOn(Screen screen) {
    BenchBook::PrepareProcess();
    static ScratchFolder prefs("resting");
    static std::unique_ptr<BenchBook> books[2];
    std::unique_ptr<BenchBook>& book = books[screen];
    if (!book) {
        BenchBook::Options options;
        options.prefs = prefs.Path() / (screen == StartScreen ? "start" : "section");
        book = std::make_unique<BenchBook>(options);
        book->Run(screen == StartScreen ? std::string("frames 2\nwait 1\n") : ReadersMoment::OpenThePage());
    }
    return *book;
}

void AFrameAtRest(benchmark::State& state) {
    BenchBook& book = BookOn(static_cast<Screen>(state.range(0)));
    for (auto _ : state)
        book.Frame();
}
BENCHMARK(AFrameAtRest)
    ->ArgName("section")
    ->Arg(StartScreen)
    ->Arg(SectionPage)
    ->Unit(benchmark::kMicrosecond);

} // namespace
