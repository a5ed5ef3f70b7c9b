/*
 * Plays seeded random events into the app and stops at the first check that fails. Run starts one
 * app life after another on the same preferences folder; Life hosts the app, and Drive, called
 * back from inside it, takes events from the generator, hands their script to the driver and
 * checks the scene. A life ends when Drive returns, be it for a quit, a failure or the last event.
 * The event numbers, the generator, the error log and the lists noted at a quit belong to the
 * Runner, so they carry over to the next life.
 */
#include "monkey/Monkey.h"

#include "book/MainController.h"
#include "monkey/ProcessMemory.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "texts/Translator.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <unistd.h>

namespace monkey {

namespace {

// Where the driver's "dump -" would print: the monkey dumps nothing.
class NullBuffer : public std::streambuf {
protected:
    // The stream has no buffer, so each character arrives here. Handing it back counts as written;
    // the end-of-file value would set the stream's bad bit.
    int overflow(int c) override { return c; }
};

// A fresh preferences folder for one run, removed with it unless the caller named one.
class PreferencesFolder {
public:
    explicit PreferencesFolder(const MonkeyOptions& options) {
        // A folder named by the caller is used with what it holds, and _owned stays false, so the
        // destructor leaves it in place.
        if (options.prefs) {
            _path = *options.prefs;
            return;
        }
        // Tells apart runs of one process that share a seed: seed 7 in process 4711 gives names
        // ending in 4711-7-1, then 4711-7-2.
        static int runs = 0;
        _path = std::filesystem::temp_directory_path() /
                fmt::format("duas-monkey-{}-{}-{}", ::getpid(), options.seed, ++runs);
        // An earlier process with the same number may have left its folder behind, and old saved
        // pages would change the events that a seed gives.
        std::filesystem::remove_all(_path);
        _owned = true;
    }
    ~PreferencesFolder() {
        if (_owned) {
            // This overload reports a failed removal in the error code; an exception leaving a
            // destructor would end the process.
            std::error_code ignored;
            std::filesystem::remove_all(_path, ignored);
        }
    }
    PreferencesFolder(const PreferencesFolder&) = delete;
    PreferencesFolder& operator=(const PreferencesFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    bool _owned { false };
};

// Error lines of the app while the monkey runs; every one is a failure.
class ErrorLog {
public:
    // Reports the first line and drops the rest, so the next call sees only lines written since.
    std::optional<Violation> Check() {
        if (_lines.empty())
            return std::nullopt;
        Violation v { "nothing in the error log", _lines.front() };
        _lines.clear();
        return v;
    }

private:
    std::vector<std::string> _lines;
    // Declared after _lines, so it is made later and destroyed earlier: the vector exists as long
    // as the sink can write to it. The lambda holds this, so an ErrorLog must stay where it was
    // built.
    engine::ScopedLogSink _sink { [this](std::string_view line) { _lines.emplace_back(line); } };
};

class Runner {
public:
    // A replay number takes the place of the event count: replay 1234 with 20000 events gives
    // _last 1234.
    explicit Runner(const MonkeyOptions& options)
        : _options(options), _generator(options.seed, options.android), _prefs(options),
          _last(options.replay.value_or(options.events)) {
        if (options.scriptOut) {
            _script.open(*options.scriptOut);
            // The monkey runs one frame before the first event.
            _script << fmt::format("# duas_monkey --seed {} --events {}{}\nframes 1\n", options.seed, _last,
                                   options.android ? " --android" : "");
        }
    }

    MonkeyResult Run() {
        _start = std::chrono::steady_clock::now();
        // Drive takes at least one event or sets a failure before it returns, so the loop comes to
        // an end.
        while (!_result.failure && _next <= _last)
            Life();
        _result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        return _result;
    }

private:
    void Life() {
        RunAppInProcess(_options.content, _prefs.Path(), _options.android,
                        [this](const App::Session& session) { Drive(session); });
        // Without a quit, _listsAtQuit is empty or left from an earlier life. After one, the app
        // is gone, and a new store on its folder is checked in place of the session's.
        if (_result.failure || !_quit)
            return;
        // The quit notification has written the record by now.
        Expect(CheckStoredRecord(engine::PreferencesStore(_prefs.Path()), _listsAtQuit));
    }

    void Drive(const App::Session& session) {
        NullBuffer nothing;
        std::ostream out(&nothing);
        engine::ScriptDriver::Hooks hooks = session.hooks;
        hooks.runFrame = [this, &session] {
            ++_result.frames;
            session.hooks.runFrame();
        };
        engine::ScriptDriver driver(session.scene, hooks, out);
        engine::Scene& scene = session.scene;
        // Lets Expect take a screenshot. The session ends with the app, so Quit and the end of the
        // loop clear the pointer.
        _session = &session;
        // The first frame starts the components (the carousels lay out their pages).
        hooks.runFrame();
        // Before any cache holds a picture or a line: what each start costs, the same every
        // time unless something outlives the app that made it.
        _atLastStart = ProcessMemory::Now();
        // On the first start _number is still 0. After a restart, _number and _event still name
        // the event that ended the last life, and a failure here is reported against it.
        Expect(_errors.Check());
        Expect(CheckBook(scene));
        if (_quit && !_result.failure && SavedLists::Of(MainController::TheOne(scene)) != _listsAtQuit)
            Expect(Violation { "a restart restores the saved lists",
                               fmt::format("before the restart {}; after it {}", Describe(_listsAtQuit),
                                           Describe(SavedLists::Of(MainController::TheOne(scene)))) });
        // Cleared after the comparison that needs it, so that a life that runs out of events is
        // not taken for a quit.
        _quit = false;
        while (!_result.failure && _next <= _last) {
            _number = _next++;
            _event = _generator.Next(scene);
            ++_result.events;
            Record();
            // A restart runs no script, so these are the lists it must bring back; for other
            // events they show whether the lists changed.
            SavedLists before = SavedLists::Of(MainController::TheOne(scene));
            if (_event.kind == EventKind::Restart) {
                Quit(before);
                return;
            }
            std::istringstream lines(_event.script);
            driver.Run(engine::ParseScript(lines, "monkey"), "monkey");
            // The test for 0 comes first, as a remainder by 0 is undefined. The session's own hook
            // bypasses the counting runFrame above, so both counters go up by hand.
            if (_options.drawEvery > 0 && _number % _options.drawEvery == 0) {
                session.hooks.runDrawnFrame();
                ++_result.frames;
                ++_result.drawnFrames;
            }
            SavedLists after = SavedLists::Of(MainController::TheOne(scene));
            _result.mostSaved = std::max(_result.mostSaved, static_cast<long>(after.texts.size()));
            auto texts = static_cast<long>(Translator::RegistrySize(scene));
            _result.fewestTexts = _result.events == 1 ? texts : std::min(_result.fewestTexts, texts);
            _result.mostTexts = std::max(_result.mostTexts, texts);
            // Expect keeps the first violation, so a logged error is reported ahead of a broken
            // state found after the same event.
            Expect(_errors.Check());
            Expect(CheckBook(scene));
            if (_options.extraCheck)
                Expect(_options.extraCheck(scene));
            // Every toggle writes the record at once; pauses and resumes write it too.
            if (after != before || _event.kind == EventKind::Pause || _event.kind == EventKind::Resume)
                Expect(CheckStoredRecord(session.preferences, after));
            if (_options.progress && _options.progressEvery > 0 && _number % _options.progressEvery == 0)
                Progress();
            if (scene.QuitRequested() && !_result.failure) {
                // The back key on the start screen ends the app; it starts again.
                Quit(after);
                return;
            }
        }
        _session = nullptr;
    }

    void Progress() {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        ProcessMemory now = ProcessMemory::Now();
        *_options.progress << fmt::format(
                                  "{} events, {:.0f} events/s, {} restarts, {} KiB resident ({} KiB heap), "
                                  "{} KiB resident at the last start\n",
                                  _number, seconds > 0 ? static_cast<double>(_number) / seconds : 0.0,
                                  _result.restarts, now.residentKiB, now.heapKiB, _atLastStart.residentKiB)
                           << std::flush;
    }

    // Does not end the app: the caller must return from Drive next. The lists are compared twice,
    // by Life with the stored record and by the next Drive with the restored state.
    void Quit(const SavedLists& lists) {
        _listsAtQuit = lists;
        _quit = true;
        _session = nullptr;
        ++_result.restarts;
        if (_script.is_open() && !_scriptEnded) {
            _script << "# the app quits here and starts again: a script cannot follow it further\n";
            // The file stays open, so this flag is what keeps later events out of it.
            _scriptEnded = true;
        }
    }

    void Record() {
        if (_options.trace)
            *_options.trace << _number << ' ' << KindName(_event.kind) << ": " << _event.script
                            << (_event.target.empty() ? "" : " (" + _event.target + ")") << '\n';
        if (_script.is_open() && !_scriptEnded && !_event.script.empty()) {
            _script << _event.script << '\n';
            // The same condition as in Drive, so that the script draws after the same events.
            if (_options.drawEvery > 0 && _number % _options.drawEvery == 0)
                _script << "draw\n";
        }
    }

    // Once a failure is set, later calls change nothing, so callers can make several checks in a
    // row.
    void Expect(std::optional<Violation> violation) {
        if (!violation || _result.failure)
            return;
        _result.failure = Failure { _number, _event, std::move(*violation) };
        // _session is null once a quit is noted, so a failed check of the record in Life gives no
        // screenshot.
        if (_options.failureScreenshot && _session && _session->hooks.screenshot)
            _session->hooks.screenshot(*_options.failureScreenshot);
    }

    // Held by reference: the caller's options must outlive the Runner.
    const MonkeyOptions& _options;
    std::chrono::steady_clock::time_point _start;
    InputGenerator _generator;
    PreferencesFolder _prefs;
    ErrorLog _errors;
    long _last { 0 };
    long _next { 1 };
    long _number { 0 };
    Event _event;
    const App::Session* _session { nullptr };
    ProcessMemory _atLastStart;
    bool _quit { false };
    SavedLists _listsAtQuit;
    std::ofstream _script;
    bool _scriptEnded { false };
    MonkeyResult _result;
};

} // namespace

void RunAppInProcess(const std::filesystem::path& content, const std::filesystem::path& prefs, bool android,
                     const std::function<void(const App::Session&)>& drive) {
    AppOptions options;
    options.headless = true;
    options.android = android;
    options.prefs = prefs;
    // The App is a temporary that is gone after this statement, so drive must not keep the
    // session.
    App(options, content).Run(drive);
}

MonkeyResult RunMonkey(const MonkeyOptions& options) { return Runner(options).Run(); }

std::string Report(const MonkeyOptions& options, const Failure& failure) {
    // At event 0 the Event is still the default one, whose kind Wait would mislead, so the start
    // is named instead.
    std::string what = failure.event == 0 ? "the app's start" : KindName(failure.what.kind);
    if (!failure.what.script.empty())
        what += ": " + failure.what.script;
    if (!failure.what.target.empty())
        what += " on " + failure.what.target;
    return fmt::format("seed {}, event {} ({}): {}: {}\nreplay: duas_monkey --seed {} --replay {}{} --trace",
                       options.seed, failure.event, what, failure.violation.invariant,
                       failure.violation.detail, options.seed, failure.event,
                       options.android ? " --android" : "");
}

} // namespace monkey
