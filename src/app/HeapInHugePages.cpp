#include "HeapInHugePages.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Memory otherwise comes in 4 KB pages, and on a virtual machine each page costs dearly three
// times: when it is first touched, when the system first reads it (a write to a file), and when
// the process ends and gives it back. The start makes tens of megabytes of fresh memory (the
// banks, the decoded skin pictures, the screens), by several threads at once; in huge pages the
// editor was painted 40% sooner and the exit took two thirds of the time.
void putHeapInHugePages()
{
#if defined(__GLIBC__)
    constexpr size_t reserve = (size_t) 96 << 20;
    constexpr uintptr_t hugePage = (uintptr_t) 2 << 20;
    // Large blocks from the heap rather than from mappings of their own (32 MB is the most the
    // library allows), one heap for every thread (the banks are read on threads of their
    // own), grown by the whole reserve at a time and not handed back on every free.
    mallopt (M_MMAP_THRESHOLD, 32 << 20);
    mallopt (M_ARENA_MAX, 1);
    mallopt (M_TOP_PAD, (int) reserve);
    mallopt (M_TRIM_THRESHOLD, (int) reserve * 2);

    // The advice covers what is mapped when it is given: the heap grows by the reserve now.
    // (Through a volatile pointer: a block freed unused might otherwise never be asked for.)
    void* volatile block = std::malloc (1 << 20);
    std::free (block);

    // The heap is one piece, ending at the break; the whole huge pages inside it.
    const auto top = (uintptr_t) sbrk (0);
    const auto size = (uintptr_t) mallinfo2().arena;
    if (size == 0 || size > top)
        return;
    const auto start = (top - size + hugePage - 1) & ~(hugePage - 1);
    if (top > start)
        madvise ((void*) start, top - start, MADV_HUGEPAGE);
#endif
}
