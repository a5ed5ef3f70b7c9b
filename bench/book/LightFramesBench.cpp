// What moving the light from word to word costs a frame, drawn: the page of section 8 plays
// its recitation, and before each timed frame a tap on a transcription word plays from it.
// Argument `moves` 0 taps the same word every time, so the light stays where it is; 1 taps
// two words by turns, so every timed frame moves the light in the transcription and in the
// picture. Both taps seek and resume alike; the difference is the light's own cost: the lit
// span measured again and the light's rectangle moved, with no label laid out again.

#include "bench/book/BenchBook.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Two words of the transcription of section 8's first page, at reference positions:
// "«Раббана́а" (word 0) and "вак̆ина́а" (word 8).
const char* const Words[] { "tap 132 787\n", "tap 132 930\n" };

struct LightBook {
    ScratchFolder prefs { "light" };
    std::unique_ptr<BenchBook> book;
};

LightBook& TheBook() {
    BenchBook::PrepareProcess();
    static LightBook shared;
    if (!shared.book) {
        BenchBook::Options options;
        options.prefs = shared.prefs.Path();
        options.draw = true;
        shared.book = std::make_unique<BenchBook>(options);
        shared.book->Run(
            "frames 2\ntap /Canvas/Chapters/Start/Book\n"
            "tap /Canvas/Chapters/Menu/Scroll/Content/Entry7\nframes 5\n"
            "tap /Canvas/Chapters/Sections/Section7/Pages/Page/Scroll/Content/Arabic/Sounds/Play\n"
            "wait 1.5\n");
    }
    return shared;
}

void FrameAfterATapOnAWord(benchmark::State& state) {
    LightBook& light = TheBook();
    bool moves = state.range(0) != 0;
    std::vector<double> seconds;
    int turn = 0;
    for (auto _ : state) {
        light.book->Run(Words[moves ? turn++ % 2 : 1]);
        Clock::time_point start = Clock::now();
        light.book->Frame();
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
    }
    state.counters["p50"] = Percentile(seconds, 0.5);
    state.counters["p99"] = Percentile(seconds, 0.99);
}
BENCHMARK(FrameAfterATapOnAWord)
    ->ArgName("moves")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
