#pragma once

// How the app leaves what it freed. glibc's malloc keeps freed memory for later allocations
// and, once a large block has been freed, serves blocks up to that size from the heap
// instead of mapping them; a process so holds the most it ever held, wherever holes were
// left. The app's large blocks are pixels (pictures and label lines, from a few hundred KiB to
// a few MiB each) that the caches drop and make again; and on Android the process stays when
// the app ends, and the next start runs in it on top of what the last one left.
class FreedMemory {
public:
    // Keeps blocks from 128 KiB up mapped one by one, so that each goes back when freed.
    FreedMemory();
    // Gives the heap's free pages back: the app that was is gone by then.
    ~FreedMemory();
    FreedMemory(const FreedMemory&) = delete;
    FreedMemory& operator=(const FreedMemory&) = delete;
};
