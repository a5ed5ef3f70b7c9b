#include "monkey/ProcessMemory.h"

#include <fstream>
#include <malloc.h>
#include <string>

namespace monkey {

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

} // namespace

ProcessMemory ProcessMemory::Now() {
    ProcessMemory memory;
    memory.residentKiB = ResidentKiB();
    // Small blocks come from the heap's arenas, large ones are mapped one by one.
    struct mallinfo2 heap = ::mallinfo2();
    memory.heapKiB = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    return memory;
}

} // namespace monkey
