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

}  // namespace

void GiveLargeBlocksTheirOwnPages() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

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
