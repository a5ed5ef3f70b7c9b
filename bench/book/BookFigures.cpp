// Figures of the whole book, measured on the real scene built as the app builds it headless
// (fonts, a silent player, the test clock, the preferences folder given), printed as one
// JSON object for bench/compare.
//
//   frames: every frame of a reader's moment, timed: a block folds, the player slides up and
//           a sideways drag lets the carousel snap back, then the page settles. Without
//           --draw the frame is its steps and layout; with --draw it is drawn too, in SDL's
//           software renderer at --width x --height (540 x 960 unless given).
//   switch: the language switch with every page and saved copy built: the re-render pass over
//           every registered text element alone, and the pass with the frame after it (the
//           layout of the texts that changed).

#include "bench/book/BenchBook.h"
#include "texts/Translator.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    std::string mode;
    BenchBook::Options book;
    int runs { 5 };
};

nlohmann::json Frames(const Options& options) {
    BenchBook book(options.book);
    book.Run(ReadersMoment::OpenThePage());
    std::vector<double> times;
    for (int run = 0; run < options.runs; ++run)
        book.Run(ReadersMoment::TheMoment(), &times);
    return { { "frames", times.size() },
             { "p50", Percentile(times, 0.5) },
             { "p99", Percentile(times, 0.99) },
             { "max", Percentile(times, 1.0) } };
}

nlohmann::json Switch(const Options& options) {
    BenchBook book(options.book);
    book.Run("frames 2\n");
    Translator& translator = book.TheTranslator();
    std::vector<double> pass;
    std::vector<double> withFrame;
    int language = 0;
    for (int run = 0; run < options.runs * 3; ++run) {
        language = (language + 1) % 3;
        Clock::time_point start = Clock::now();
        translator.SwitchLanguage(language);
        pass.push_back(MillisecondsSince(start));
        book.Frame();
        withFrame.push_back(MillisecondsSince(start));
    }
    std::vector<double> settled;
    for (int run = 0; run < options.runs * 3; ++run) {
        Clock::time_point start = Clock::now();
        translator.SwitchLanguage(language);
        settled.push_back(MillisecondsSince(start));
    }
    return { { "texts", book.TextElements() },
             { "pass", Percentile(pass, 0.5) },
             { "passWithFrame", Percentile(withFrame, 0.5) },
             { "settledPass", Percentile(settled, 0.5) } };
}

Options Parse(int argc, char** argv) {
    Options options;
    if (argc < 2)
        throw std::invalid_argument("usage: duas_book_figures frames|switch [--draw] [--width W --height H] "
                                    "[--prefs DIR] [--runs N]");
    options.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--draw")
            options.book.draw = true;
        else if (a == "--width")
            options.book.width = std::stoi(value());
        else if (a == "--height")
            options.book.height = std::stoi(value());
        else if (a == "--prefs")
            options.book.prefs = value();
        else if (a == "--runs")
            options.runs = std::stoi(value());
        else
            throw std::invalid_argument("unknown option " + a);
    }
    if (options.book.prefs.empty())
        options.book.prefs =
            std::filesystem::temp_directory_path() / ("duas-figures-" + std::to_string(::getpid()));
    return options;
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    try {
        Options options = Parse(argc, argv);
        nlohmann::json out;
        if (options.mode == "frames")
            out = Frames(options);
        else if (options.mode == "switch")
            out = Switch(options);
        else
            throw std::invalid_argument("unknown mode " + options.mode);
        std::cout << out.dump() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "duas_book_figures: " << error.what() << '\n';
        status = 1;
    }
    SDL_Quit();
    return status;
}
