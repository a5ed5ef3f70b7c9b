// The app's start-up and a language switch on the whole book.
//
// Start-up is measured on the app itself, a process spawned per run: from its start to its
// first drawn frame (with the catalogue checked, the scene built, its 58 pages made and laid
// out, and the saved copies restored when the store holds them), then its quit. The rest
// runs in this process on the real scene, built as the app builds it, headless.
//
// Argument `saved`: 0 starts from an empty preferences folder; 1 from one whose stored
// "Save" restores a copy of each of the 58 pages, the record bench/compare writes.

#include "bench/book/BenchBook.h"
#include "texts/Translator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

enum class Store { Empty, EveryPageSaved };

Store StoreOf(std::int64_t saved) { return saved != 0 ? Store::EveryPageSaved : Store::Empty; }

// An empty preferences folder, or one holding the record of 58 saved copies.
void LayPreferences(const std::filesystem::path& folder, Store store) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (store == Store::EveryPageSaved)
        WriteEveryPageSaved(folder);
}

// Runs the app headless on `script` with the preferences folder given; its exit status.
int RunApp(const std::filesystem::path& script, const std::filesystem::path& prefs) {
    std::vector<std::string> arguments = { DUAS_APP,        "--headless", "--script",
                                           script.string(), "--prefs",    prefs.string() };
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, DUAS_APP, &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

// Argument `drawn` 1: the first frame is drawn; 0: it runs without drawing, as headless
// frames do, which leaves the cost of building the book and of the process itself. The
// preferences folder is laid anew before each run, outside the time.
void StartUpToTheFirstFrame(benchmark::State& state) {
    bool drawn = state.range(0) != 0;
    Store store = StoreOf(state.range(1));
    ScratchFolder folder(std::string(drawn ? "drawn" : "plain") + (store == Store::Empty ? "" : "-saved"));
    std::filesystem::path script = folder.Path() / "script.txt";
    std::filesystem::path prefs = folder.Path() / "prefs";
    std::ofstream(script) << (drawn ? "draw\nquit\n" : "frames 1\nquit\n");
    for (auto _ : state) {
        state.PauseTiming();
        LayPreferences(prefs, store);
        state.ResumeTiming();
        int status = RunApp(script, prefs);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the app did not end well");
            break;
        }
    }
}
BENCHMARK(StartUpToTheFirstFrame)
    ->ArgNames({ "drawn", "saved" })
    ->Args({ 1, 0 })
    ->Args({ 0, 0 })
    ->Args({ 1, 1 })
    ->Args({ 0, 1 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The real scene in this process, as the app builds it for a headless run (BenchBook) in a
// 1080 x 1920 window, laid out without drawing, up to its first frame.
std::unique_ptr<BenchBook> BuildTheBook(const std::filesystem::path& prefs) {
    BenchBook::Options options;
    options.width = 1080;
    options.height = 1920;
    options.prefs = prefs;
    auto book = std::make_unique<BenchBook>(options);
    book->Frame();
    return book;
}

// The book that the switch and frame benchmarks share, built again only for another store:
// a book built in this process leaves its text elements in the translator's registry, which
// every full language pass walks, so a book per benchmark run would slow each run after it.
// The registrations below keep the runs of one store together for the same reason.
struct SharedBook {
    std::unique_ptr<ScratchFolder> prefs;
    std::unique_ptr<BenchBook> book;
    Store store { Store::Empty };
};

SharedBook& TheSharedBook() {
    BenchBook::PrepareProcess();
    static SharedBook shared;
    return shared;
}

BenchBook& SharedBookWith(Store store) {
    SharedBook& shared = TheSharedBook();
    if (shared.book && shared.store == store)
        return *shared.book;
    shared.book.reset();
    shared.prefs.reset();
    shared.prefs = std::make_unique<ScratchFolder>("shared");
    LayPreferences(shared.prefs->Path(), store);
    shared.book = BuildTheBook(shared.prefs->Path());
    shared.store = store;
    return *shared.book;
}

// Every page built (and with `saved`, the 58 copies): one language after the other, each
// switch re-rendering every text of the book; `frame` 1 runs the next frame too (its steps
// and the layout of the changed texts).
void SwitchLanguageWithTheWholeBook(benchmark::State& state) {
    bool withFrame = state.range(0) != 0;
    BenchBook& book = SharedBookWith(StoreOf(state.range(1)));
    Translator& translator = book.TheTranslator();
    int language = 0;
    for (auto _ : state) {
        language = (language + 1) % 3;
        translator.SwitchLanguage(language);
        if (withFrame)
            book.Frame();
    }
    state.counters["texts"] = book.TextElements();
    translator.SwitchLanguage(0);
    book.Frame();
}

// The frame alone, the language unchanged: what the switch's frame costs without the switch.
void AFrameOfTheWholeBook(benchmark::State& state) {
    BenchBook& book = SharedBookWith(StoreOf(state.range(0)));
    for (auto _ : state)
        book.Frame();
}

BENCHMARK(SwitchLanguageWithTheWholeBook)
    ->ArgNames({ "frame", "saved" })
    ->Args({ 0, 0 })
    ->Args({ 1, 0 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AFrameOfTheWholeBook)->ArgName("saved")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchLanguageWithTheWholeBook)
    ->ArgNames({ "frame", "saved" })
    ->Args({ 0, 1 })
    ->Args({ 1, 1 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AFrameOfTheWholeBook)->ArgName("saved")->Arg(1)->Unit(benchmark::kMillisecond);

// The scene built in this process, up to its first frame: the start-up less the process, the
// catalogue check and drawing; with `saved`, the 58 copies restored too. Laying the
// preferences folder and taking the scene down are left out of the time. Each book built
// leaves its text elements in the translator's registry for the later ones' full language
// passes to walk: a few per cent slower after 70 books.
void BuildTheBookInProcess(benchmark::State& state) {
    Store store = StoreOf(state.range(0));
    // Its live texts would be rendered by the new books' language passes too.
    TheSharedBook().book.reset();
    ScratchFolder prefs("build");
    for (auto _ : state) {
        state.PauseTiming();
        LayPreferences(prefs.Path(), store);
        state.ResumeTiming();
        std::unique_ptr<BenchBook> book = BuildTheBook(prefs.Path());
        benchmark::DoNotOptimize(book.get());
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildTheBookInProcess)->ArgName("saved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
