// The frames of the reader's moment (ReadersMoment) with the whole book and its 58 saved
// copies built, the frames that duas_book_figures times for bench/compare: one iteration is
// one frame, and the moment runs on and on until the benchmark has its frames. Only the
// frame is timed, not the script's taps and drags between frames.

#include "bench/book/BenchBook.h"
#include "platform/headless/Script.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The moment's commands, one list each, so that a run can stop after any command and the
// next run go on with the one after it.
const std::vector<std::vector<engine::ScriptCommand>>& TheMomentsSteps() {
    static const std::vector<std::vector<engine::ScriptCommand>> steps = [] {
        std::istringstream in(ReadersMoment::TheMoment());
        std::vector<std::vector<engine::ScriptCommand>> lists;
        for (engine::ScriptCommand& command : engine::ParseScript(in, "moment"))
            lists.push_back({ std::move(command) });
        return lists;
    }();
    return steps;
}

// One book for every run of the benchmark, both variants, left where the last run stopped:
// a book built in this process leaves its text elements in the translator's registry, which
// every full language pass walks, so a book per run would slow each run after it.
struct MomentBook {
    ScratchFolder prefs { "moment" };
    std::unique_ptr<BenchBook> book;
    std::size_t nextStep { 0 };
};

MomentBook& TheBook() {
    BenchBook::PrepareProcess();
    static MomentBook shared;
    if (!shared.book) {
        WriteEveryPageSaved(shared.prefs.Path());
        BenchBook::Options options;
        options.prefs = shared.prefs.Path();
        shared.book = std::make_unique<BenchBook>(options);
        shared.book->Run(ReadersMoment::OpenThePage());
    }
    return shared;
}

// Argument `drawn` 0: the frame's steps and layout, as a headless frame; 1: drawn too, in
// SDL's software renderer at 540 x 960. Counters p50 and p99 are of this run's frames, in
// seconds.
void FramesOfTheReadersMoment(benchmark::State& state) {
    MomentBook& moment = TheBook();
    moment.book->SetDraw(state.range(0) != 0);
    const auto& steps = TheMomentsSteps();
    std::vector<double> seconds;
    bool enough = false;
    // The frames a step asks for after the last iteration still run, untimed, so that the
    // scene goes on as the script says.
    auto frame = [&] {
        if (enough || !state.KeepRunning()) {
            enough = true;
            moment.book->Frame();
            return;
        }
        Clock::time_point start = Clock::now();
        moment.book->Frame();
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
    };
    while (!enough) {
        moment.book->Run(steps[moment.nextStep], frame);
        moment.nextStep = (moment.nextStep + 1) % steps.size();
    }
    state.counters["p50"] = Percentile(seconds, 0.5);
    state.counters["p99"] = Percentile(seconds, 0.99);
}
BENCHMARK(FramesOfTheReadersMoment)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
