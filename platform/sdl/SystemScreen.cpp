/*
 * Keeps the latest posted facts in one process-wide record behind a mutex, with a count that tells
 * readers whether anything is new.
 */
#include "platform/sdl/SystemScreen.h"

#include <mutex>

namespace engine {

namespace {

struct Posted {
    std::mutex mutex;
    SystemScreenFacts facts;
    long number { 0 };
};

Posted& Latest() {
    static Posted posted;
    return posted;
}

} // namespace

void SystemScreen::Post(const SystemScreenFacts& facts) {
    Posted& posted = Latest();
    std::lock_guard lock(posted.mutex);
    posted.facts = facts;
    ++posted.number;
}

std::optional<SystemScreenFacts> SystemScreen::Since(long& seen) {
    Posted& posted = Latest();
    std::lock_guard lock(posted.mutex);
    // After two posts, a reader with seen 0 gets only the second's facts and leaves with 2.
    if (posted.number == seen)
        return std::nullopt;
    seen = posted.number;
    return posted.facts;
}

} // namespace engine
