#include "HeapPagesAhead.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

void makeHeapPagesAhead (size_t bytes)
{
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE) && !defined(__SANITIZE_ADDRESS__) &&      \
    !defined(__SANITIZE_THREAD__)
    // The heap's free top ends where the program break is: the library reports its size as
    // what it could hand back. Read while other threads allocate, the range may already hold
    // blocks handed out meanwhile; making their pages changes nothing in them.
    const auto freeTop = mallinfo2().keepcost;
    const auto end = (std::uintptr_t) sbrk (0);
    if (freeTop == 0 || end == (std::uintptr_t) -1 || end < freeTop)
        return;
    static const auto pageBytes = (std::uintptr_t) sysconf (_SC_PAGESIZE);
    const auto from = (end - freeTop + pageBytes - 1) & ~(pageBytes - 1);
    const auto to = std::min<std::uintptr_t> (end, from + bytes) & ~(pageBytes - 1);
    if (to > from)
        madvise ((void*) from, to - from, MADV_POPULATE_WRITE);
#else
    (void) bytes;
#endif
}
