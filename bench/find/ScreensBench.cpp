// The find screens on the real scene, one frame each, as the reader meets them (the goal: one
// 11 ms frame at 90 frames a second): the frame in which the contents open (the first time,
// when their 58 entries are built, and again), the one in which the search opens, and a
// keystroke in the search with its results built and laid out. Only that frame is timed.

#include "bench/book/BenchBook.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string ToMenu = "frames 2\ntap /Canvas/Chapters/Start/Book\nframes 2\n";

// The slowest frame of a script run, in seconds.
double SlowestFrame(BenchBook& book, const std::string& script) {
    std::vector<double> times;
    book.Run(script, &times);
    return times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()) / 1000.0;
}

std::unique_ptr<BenchBook> NewBook(const ScratchFolder& prefs) {
    BenchBook::PrepareProcess();
    BenchBook::Options options;
    options.prefs = prefs.Path();
    auto book = std::make_unique<BenchBook>(options);
    book->Run(ToMenu);
    return book;
}

void OpenTheContentsTheFirstTime(benchmark::State& state) {
    ScratchFolder prefs { "contents-first" };
    for (auto _ : state) {
        auto book = NewBook(prefs);
        state.SetIterationTime(SlowestFrame(*book, "tap /Canvas/Chapters/Menu/Bar/Contents\n"));
    }
}
BENCHMARK(OpenTheContentsTheFirstTime)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void OpenTheContentsAgain(benchmark::State& state) {
    ScratchFolder prefs { "contents-again" };
    auto book = NewBook(prefs);
    book->Run("tap /Canvas/Chapters/Menu/Bar/Contents\ntap /Canvas/Chapters/Contents/Bar/Back\n");
    for (auto _ : state) {
        state.SetIterationTime(SlowestFrame(*book, "tap /Canvas/Chapters/Menu/Bar/Contents\n"));
        book->Run("tap /Canvas/Chapters/Contents/Bar/Back\n");
    }
}
BENCHMARK(OpenTheContentsAgain)->UseManualTime()->Unit(benchmark::kMillisecond);

void OpenTheSearch(benchmark::State& state) {
    ScratchFolder prefs { "search-open" };
    auto book = NewBook(prefs);
    for (auto _ : state) {
        state.SetIterationTime(SlowestFrame(*book, "tap /Canvas/Chapters/Menu/Bar/Search\nframes 1\n"));
        book->Run("tap /Canvas/Chapters/Search/Bar/Back\n");
    }
}
BENCHMARK(OpenTheSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

// Argument 0: the first letter, which matches nearly every text ("а"); 1: a word's last
// letter ("хьаг" becoming "хьаг1").
void KeystrokeInTheSearch(benchmark::State& state) {
    ScratchFolder prefs { "search-key" };
    auto book = NewBook(prefs);
    bool first = state.range(0) == 0;
    book->Run("tap /Canvas/Chapters/Menu/Bar/Search\nframes 1\n" +
              std::string(first ? "" : "text хьаг\nframes 1\n"));
    for (auto _ : state) {
        state.SetIterationTime(SlowestFrame(*book, first ? "text а\n" : "text 1\n"));
        book->Run("key backspace\nframes 1\n");
    }
}
BENCHMARK(KeystrokeInTheSearch)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
