#include "engine/base/memory.h"

// For the C library's own name, which the test below needs.
#include <cstdlib>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

bool asked = false;

#ifdef __GLIBC__
/// Set as the program starts, before any thread has taken an arena of its own: see memory.h.
const bool heapIsTuned = [] {
    constexpr int kLargeBlockBytes = 256 * 1024;
    const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) == 1;
    const bool oneArena = mallopt(M_ARENA_MAX, 1) == 1;
    return fixedThreshold && oneArena;
}();
#endif

}  // namespace

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ReturnFreeMemorySoon() {
    asked = true;
}

void ReturnFreeMemoryIfAsked() {
    if (std::exchange(asked, false)) ReturnFreeMemory();
}

}  // namespace engine
