// What switching the theme costs: the switch itself (every colour bound to a role rewritten:
// the book's 58 pages and a saved copy of each) and the drawn frame after it, against a drawn
// frame of the same page without a switch. The page of section 8 shows with the player open
// and a word lit, as a reader at night would switch. The switch must fit in the frame it
// happens in: `switches` 1 should stay within a frame at 60 per second (16.7 ms) and near
// `switches` 0.

#include "bench/book/BenchBook.h"
#include "platform/scene/ColorRoles.h"
#include "settings/Theme.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

struct NightBook {
    ScratchFolder prefs { "theme" };
    std::unique_ptr<BenchBook> book;
};

NightBook& TheBook() {
    BenchBook::PrepareProcess();
    static NightBook shared;
    if (!shared.book) {
        WriteEveryPageSaved(shared.prefs.Path());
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

void FrameWithAThemeSwitch(benchmark::State& state) {
    NightBook& night = TheBook();
    bool switches = state.range(0) != 0;
    std::vector<double> seconds;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (switches)
            settings::ToggleTheme(night.book->GetScene());
        night.book->Frame();
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
    }
    state.counters["p50"] = Percentile(seconds, 0.5);
    state.counters["p99"] = Percentile(seconds, 0.99);
    state.counters["boundColours"] =
        static_cast<double>(engine::ColorRoles::Of(night.book->GetScene()).BindingCount());
}
BENCHMARK(FrameWithAThemeSwitch)
    ->ArgName("switches")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The switch alone, without drawing: the walk over the bound colours.
void ThemeSwitchAlone(benchmark::State& state) {
    NightBook& night = TheBook();
    for (auto _ : state)
        settings::ToggleTheme(night.book->GetScene());
}
BENCHMARK(ThemeSwitchAlone)->Unit(benchmark::kMicrosecond);

} // namespace
