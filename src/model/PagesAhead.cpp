#include "PagesAhead.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
#if defined(MADV_POPULATE_WRITE) || defined(MADV_HUGEPAGE)
    // Gives the system advice on the pages of pageBytes (a power of two) that lie wholly inside
    // a block, none of the memory around it.
    void adviseWholePages (void* start, size_t bytes, std::uintptr_t pageBytes, int advice)
    {
        const auto from = ((std::uintptr_t) start + pageBytes - 1) & ~(pageBytes - 1);
        const auto to = ((std::uintptr_t) start + bytes) & ~(pageBytes - 1);
        if (to > from)
            madvise ((void*) from, to - from, advice);
    }
#endif
} // namespace

void makePagesAhead (void* start, size_t bytes)
{
#if defined(MADV_POPULATE_WRITE)
    static const auto pageBytes = (std::uintptr_t) sysconf (_SC_PAGESIZE);
    adviseWholePages (start, bytes, pageBytes, MADV_POPULATE_WRITE);
#else
    (void) start;
    (void) bytes;
#endif
}

void askForLargePages (void* start, size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    adviseWholePages (start, bytes, 2 << 20, MADV_HUGEPAGE);
#else
    (void) start;
    (void) bytes;
#endif
}

void makeHeapPagesAhead (size_t bytes)
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The heap's free top ends where the program break is: the library reports its size as
    // what it could hand back. Read while other threads allocate, the range may already hold
    // blocks handed out meanwhile; making their pages changes nothing in them.
    const auto freeTop = mallinfo2().keepcost;
    const auto end = (std::uintptr_t) sbrk (0);
    if (freeTop == 0 || end == (std::uintptr_t) -1 || end < freeTop)
        return;
    makePagesAhead ((void*) (end - freeTop), std::min (freeTop, bytes));
#else
    (void) bytes;
#endif
}
