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
    // The system's page size, asked once.
    size_t pageSize()
    {
#if defined(__linux__)
        static const auto bytes = (size_t) sysconf (_SC_PAGESIZE);
        return bytes;
#else
        return 4096;
#endif
    }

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
    adviseWholePages (start, bytes, pageSize(), MADV_POPULATE_WRITE);
#else
    (void) start;
    (void) bytes;
#endif
}

void askForLargePages (void* start, size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    adviseWholePages (start, bytes, largePageBytes, MADV_HUGEPAGE);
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
    // In steps, lowest first, each made and then read, so that the blocks cut first are ready
    // first while the rest is still being made.
    constexpr size_t step = 256 << 10;
    const auto start = end - freeTop;
    const auto total = std::min (freeTop, bytes);
    for (size_t done = 0; done < total; done += step)
    {
        const auto length = std::min (step, total - done);
        makePagesAhead ((void*) (start + done), length);
        readPagesAhead ((const void*) (start + done), length);
    }
#else
    (void) bytes;
#endif
}

void readPagesAhead (const void* start, size_t bytes)
{
    const auto pageBytes = pageSize();
    // Read as atomics: the heap's pages may meanwhile hold blocks that another thread writes.
    const auto read = [start] (size_t offset)
    { return __atomic_load_n (static_cast<const unsigned char*> (start) + offset, __ATOMIC_RELAXED); };
    unsigned char sink = 0;
    // The first byte of each page the block touches, and its last byte, whose page the steps
    // may pass over.
    for (size_t offset = 0; offset < bytes; offset += pageBytes)
        sink = (unsigned char) (sink ^ read (offset));
    if (bytes > 0)
        sink = (unsigned char) (sink ^ read (bytes - 1));
    // Kept, so that the reads are not dropped as unused.
    const volatile unsigned char kept = sink;
    (void) kept;
}
