#pragma once

#include <set>

namespace engine {

// Key codes as the app compares them (the values of the usual engine key table).
enum class KeyCode { Escape = 27, Home = 278, Menu = 319 };

// Which keys went down during the current frame; the platform fills it from its events
// before the frame's steps run, and the frame loop clears it after them.
class KeyInput {
public:
    bool WentDown(KeyCode key) const { return _down.contains(key); }
    void Press(KeyCode key) { _down.insert(key); }
    void EndFrame() { _down.clear(); }

private:
    std::set<KeyCode> _down;
};

} // namespace engine
