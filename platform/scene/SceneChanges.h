#pragma once

#include <cstdint>

namespace engine {

// Counts every change a layout pass, a resting scroll view or the picture reads: a
// rectangle's values, a child attached or detached, a node's active flag, a component
// added, enabled or disabled, a stack's settings, a graphic's colour, picture or fill, a
// label's text, size, style or highlight. Writing the value a field already has is no
// change. Work that found nothing to do may skip itself while the count stands where it
// stood then, and a frame loop whose scene is still waits; the count is shared by all
// scenes, so a change in one only makes the others do their work once more.
class SceneChanges {
public:
    static std::uint64_t Count() { return count; }
    static void Note() {
        ++count;
        if (pacing > 0)
            ++paced;
    }
    // Writes `value` and notes a change when it differs.
    template <class T> static void Write(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Note();
    }

    // Changes made while a Paced lives are drawn at the rate their maker asked for (a clip's
    // progress: the slider and the lit word), not taken as motion that wants every frame.
    class Paced {
    public:
        Paced() { ++pacing; }
        ~Paced() { --pacing; }
        Paced(const Paced&) = delete;
        Paced& operator=(const Paced&) = delete;
    };
    // The changes noted outside a Paced: what asks for the next frame at once.
    static std::uint64_t UnpacedCount() { return count - paced; }

private:
    static inline std::uint64_t count { 1 };
    static inline std::uint64_t paced { 0 };
    static inline int pacing { 0 };
};

} // namespace engine
