#pragma once

#include "app/App.h"
#include "monkey/InputGenerator.h"
#include "monkey/Invariants.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace monkey {

struct MonkeyOptions {
    std::uint32_t seed { 1 };
    long events { 20'000 };
    // Stops after this event: the same seed replays exactly the events up to it.
    std::optional<long> replay;
    bool android { false };
    std::filesystem::path content;
    // The preferences folder; by default a new empty folder that is removed at the end.
    std::optional<std::filesystem::path> prefs;
    // Every this many events one frame is drawn (at the latest); 0 draws none.
    long drawEvery { 1000 };
    // Each event's number, kind and script lines as it runs.
    std::ostream* trace { nullptr };
    // The events as a driver script for the app (up to the first restart, which no script can make).
    std::optional<std::filesystem::path> scriptOut;
    // Where to save the screen when an invariant fails.
    std::optional<std::filesystem::path> failureScreenshot;
    // Every this many events a line on `progress`: events so far, their rate, the memory in use
    // now and at the app's last start (ProcessMemory).
    long progressEvery { 0 };
    std::ostream* progress { nullptr };
    // A further invariant, checked after every event with the others.
    std::function<std::optional<Violation>(engine::Scene&)> extraCheck;
};

struct Failure {
    long event { 0 };
    Event what;
    Violation violation;
};

struct MonkeyResult {
    long events { 0 };
    long restarts { 0 };
    // Frames run, drawn ones among them.
    long frames { 0 };
    long drawnFrames { 0 };
    // The most pages saved at once.
    long mostSaved { 0 };
    // The text registry's size after the events: the fewest and the most elements listed.
    long fewestTexts { 0 };
    long mostTexts { 0 };
    double seconds { 0 };
    std::optional<Failure> failure;
};

// Runs the app headless in this process as a new process of it would start (no pages
// counted yet, the language Ingush), with `drive` in place of a script.
void RunAppInProcess(const std::filesystem::path& content, const std::filesystem::path& prefs, bool android,
                     const std::function<void(const App::Session&)>& drive);

// Runs the app headless in this process on random reader input from the seed, checking the
// invariants after every event (Invariants.h), the stored record after every pause and quit
// and after every change of the saved lists, that a restart brings the lists back, and that
// nothing is written to the error log. Stops at the first failure.
MonkeyResult RunMonkey(const MonkeyOptions& options);

// "seed 7, event 1234 (swipe: drag 10 20 30 40 3): counters k/N on the copies: ..." and the
// command line that replays it.
std::string Report(const MonkeyOptions& options, const Failure& failure);

} // namespace monkey
