#pragma once

#include <functional>
#include <vector>

namespace engine {

class Scene;

// Work the first frame can go without: measuring the text of pages it does not show. While a
// scene defers (the app's, until its first frame is drawn) the work waits here, in the order
// it came, until Run; otherwise, and in scenes that never defer, it runs at once.
class DeferredWork {
public:
    static DeferredWork& Of(Scene& scene);

    void SetDeferring(bool deferring) { _deferring = deferring; }
    bool Deferring() const { return _deferring; }
    void Add(std::function<void()> work);
    // Stops deferring and runs what waits, in order; work that adds work runs it at once.
    void Run();
    bool Pending() const { return !_waiting.empty(); }

private:
    bool _deferring { false };
    std::vector<std::function<void()>> _waiting;
};

} // namespace engine
