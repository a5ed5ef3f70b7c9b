/*
 * Provides a component that logs the lifecycle steps it receives, and a scoped journal that
 * collects them through a static pointer while it lives.
 */
#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

// Writes "<node>.<step>" for every step it receives into a shared journal.
class StepRecorder : public Component {
public:
    // Shared by all recorders and not owned. While it is null, steps are dropped, so a recorder
    // may outlive the Journal.
    static inline std::vector<std::string>* journal = nullptr;

    static void Describe(ClassTable<StepRecorder>&) {}

protected:
    void Note(const char* step) const {
        if (journal)
            journal->push_back(Owner().Name() + "." + step);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
};

// Keeps the journal for one test and hands it out.
struct Journal {
    std::vector<std::string> lines;
    Journal() { StepRecorder::journal = &lines; }
    ~Journal() { StepRecorder::journal = nullptr; }
    // Moves the lines out and leaves an empty list, so each call returns only the steps since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

} // namespace engine::testing
