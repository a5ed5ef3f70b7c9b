// duas_monkey: random reader input on the real scene, headless, with the book's invariants
// checked after every event.
//
//   --seed S            the input's seed (1)
//   --events N          how many events (20000)
//   --replay K          the same seed's first K events again, and nothing after them
//   --android           as on Android: the back, home and menu keys are among the events
//   --trace             each event's number, kind and script lines as it runs
//   --draw-every D      one drawn frame every D events (1000; 0 draws none)
//   --progress P        a line every P events: the rate so far, the memory in KiB (resident,
//                       on the heap, resident at the last start: monkey/ProcessMemory.h)
//   --content DIR       the content folder (content/ at the root of the build tree)
//   --prefs DIR         the preferences folder (a new empty one, removed at the end)
//   --script-out FILE   the events as a driver script for duas --headless --script FILE
//   --screenshot FILE   the screen at the failure, as a PNG
//
// A failure prints the seed, the event's number, the event and the invariant, and exits
// with 1.

#include "app/AppOptions.h"
#include "monkey/Monkey.h"

#include <SDL.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* Usage() {
    return "usage: duas_monkey [--seed S] [--events N] [--replay K] [--android] [--trace] "
           "[--draw-every D] [--progress P] [--content DIR] [--prefs DIR] [--script-out FILE] [--screenshot "
           "FILE.png]";
}

template <class Number> Number Parse(const std::string& option, const std::string& text, Number low) {
    Number value {};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low)
        throw std::invalid_argument(option + " takes a whole number from " + std::to_string(low) + ", not '" +
                                    text + "'");
    return value;
}

monkey::MonkeyOptions ParseOptions(const std::vector<std::string>& arguments, const char* argv0) {
    monkey::MonkeyOptions options;
    options.content = DefaultContentFolder(argv0);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--seed")
            options.seed = Parse<std::uint32_t>(option, value(), 0);
        else if (option == "--events")
            options.events = Parse<long>(option, value(), 0);
        else if (option == "--replay")
            options.replay = Parse<long>(option, value(), 0);
        else if (option == "--draw-every")
            options.drawEvery = Parse<long>(option, value(), 0);
        else if (option == "--android")
            options.android = true;
        else if (option == "--trace")
            options.trace = &std::cout;
        else if (option == "--progress") {
            options.progressEvery = Parse<long>(option, value(), 1);
            options.progress = &std::cout;
        } else if (option == "--content")
            options.content = value();
        else if (option == "--prefs")
            options.prefs = value();
        else if (option == "--script-out")
            options.scriptOut = value();
        else if (option == "--screenshot")
            options.failureScreenshot = value();
        else
            throw std::invalid_argument("unknown option '" + option + "'");
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    try {
        monkey::MonkeyOptions options = ParseOptions({ argv + 1, argv + argc }, argv[0]);
        monkey::MonkeyResult result = monkey::RunMonkey(options);
        double rate = result.seconds > 0 ? static_cast<double>(result.events) / result.seconds : 0;
        std::cout << "duas_monkey: seed " << options.seed << ", " << result.events << " events, "
                  << result.restarts << " restarts, " << result.frames << " frames (" << result.drawnFrames
                  << " drawn), at most " << result.mostSaved << " pages saved, text registry "
                  << result.fewestTexts << " to " << result.mostTexts << " elements, in " << result.seconds
                  << " s (" << static_cast<long>(rate) << " events/s)\n";
        if (result.failure) {
            std::cout << "duas_monkey: FAILED at " << monkey::Report(options, *result.failure) << '\n';
            status = 1;
        }
    } catch (const std::invalid_argument& error) {
        std::cerr << "duas_monkey: " << error.what() << '\n' << Usage() << '\n';
        status = 2;
    } catch (const std::exception& error) {
        std::cerr << "duas_monkey: " << error.what() << '\n';
        status = 1;
    }
    SDL_Quit();
    return status;
}
