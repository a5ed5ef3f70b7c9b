#pragma once

#include <cstdint>

namespace engine {

// Counts every change a layout pass or a resting scroll view reads: a rectangle's values, a
// child attached or detached, a node's active flag, a component added, enabled or disabled,
// a stack's settings. Writing the value a field already has is no change. Work that found
// nothing to do may skip itself while the count stands where it stood then; the count is
// shared by all scenes, so a change in one only makes the others do their work once more.
class SceneChanges {
public:
    static std::uint64_t Count() { return count; }
    static void Note() { ++count; }
    // Writes `value` and notes a change when it differs.
    template <class T> static void Write(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        ++count;
    }

private:
    static inline std::uint64_t count { 1 };
};

} // namespace engine
