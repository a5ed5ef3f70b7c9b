#include "app/FreedMemory.h"

#include <malloc.h>

// Android's allocators give freed pages back on their own; the knobs are glibc's.
#if defined(__GLIBC__)

namespace {
// glibc's own first threshold; setting it keeps it there (no raise after a large free).
constexpr int MappedFrom { 128 * 1024 };
} // namespace

FreedMemory::FreedMemory() { ::mallopt(M_MMAP_THRESHOLD, MappedFrom); }

FreedMemory::~FreedMemory() { ::malloc_trim(0); }

#else

FreedMemory::FreedMemory() = default;
FreedMemory::~FreedMemory() = default;

#endif
