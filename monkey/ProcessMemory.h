#pragma once

// What the process holds in memory, as a long run's progress reports it.

namespace monkey {

struct ProcessMemory {
    // Pages of the process in RAM (VmRSS of /proc/self/status), in KiB: what the system sees.
    long residentKiB { 0 };
    // Bytes that malloc has handed out and not had back (mallinfo2's uordblks and hblkhd), in KiB: what
    // the code holds, without the allocator's own free pages and fragments. 0 where the
    // allocator does not tell (AddressSanitizer's).
    long heapKiB { 0 };

    static ProcessMemory Now();
};

} // namespace monkey
