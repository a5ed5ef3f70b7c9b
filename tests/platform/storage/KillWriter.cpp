// Usage: engine_storage_kill_writer FOLDER
// Continues the counter found under the kill key and writes KillValue(n), n+1, ... forever.
// After each completed write it prints that counter on a line of standard output, so the test
// knows which value was in place when the kill came and which one may have been under way.

#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/KillValue.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        engine::PreferencesStore store(argv[1]);
        long counter = 0;
        if (store.HasKey(KillKey)) {
            auto found = KillCounter(store.ReadString(KillKey));
            if (!found) {
                std::fprintf(stderr, "kill writer: the stored value is torn\n");
                return 3;
            }
            counter = *found + 1;
        }
        for (;; ++counter) {
            store.WriteString(KillKey, KillValue(counter));
            std::printf("%ld\n", counter);
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kill writer: %s\n", error.what());
        return 1;
    }
}
