#pragma once

namespace engine {

// The builder a component class's static Describe fills in (platform/scene/ClassInfo.h).
// A component's header names it only; the file that defines Describe includes ClassInfo.h.
template <class T> class ClassTable;

} // namespace engine
