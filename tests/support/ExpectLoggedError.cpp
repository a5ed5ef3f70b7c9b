/*
 * Pairs logged error lines with the declarations alive in the tests and turns whatever is left
 * over on either side into a gtest failure. A declaration lists itself when built; Check gives a
 * line to the newest one that matches, and the destructor fails if none came. One mutex guards the
 * list and the lines added through it.
 */
#include "tests/support/ExpectLoggedError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace {

// The declarations alive, innermost last. A lock, since a line may come from the audio thread.
struct Declarations {
    std::mutex mutex;
    std::vector<ExpectLoggedError*> alive;
};

Declarations& Declared() {
    static Declarations declarations;
    return declarations;
}

} // namespace

ExpectLoggedError::ExpectLoggedError(std::string fragment) : _fragment(std::move(fragment)) {
    std::lock_guard lock(Declared().mutex);
    Declared().alive.push_back(this);
}

ExpectLoggedError::~ExpectLoggedError() {
    {
        std::lock_guard lock(Declared().mutex);
        // Once off the list no thread can add a line, so _lines is read below without the lock.
        std::erase(Declared().alive, this);
    }
    if (_lines.empty())
        ADD_FAILURE() << "the test declared an error containing \"" << _fragment << "\", and none was logged";
}

void ExpectLoggedError::Check(std::string_view line) {
    {
        std::lock_guard lock(Declared().mutex);
        auto& alive = Declared().alive;
        auto taker = std::find_if(alive.rbegin(), alive.rend(), [line](const ExpectLoggedError* declared) {
            return line.find(declared->_fragment) != std::string_view::npos;
        });
        if (taker != alive.rend()) {
            (*taker)->_lines.emplace_back(line);
            return;
        }
    }
    ADD_FAILURE()
        << "an error was logged that the test did not declare (tests/support/ExpectLoggedError.h):\n"
        << line;
}
