#include "HugePages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

// A block of fresh memory otherwise has its pages made one 4 KB fault at a time as it is filled,
// and on a virtual machine each fault is dear: the start-up banks' reads took about half as long
// with the advice. Making all the pages at once ahead of the read was faster still alone, but
// held up every other thread of the start (the message thread included) meanwhile. The same
// holds for the system's own first look at a page: a changed bank's copy, filled by the program
// and then handed whole to write(), took 45 ms to write at exit where the same bytes in huge
// pages took 5-10.
void adviseHugePages (void* data, size_t size)
{
    constexpr size_t worthIt = 4 << 20;
    const auto pageSize = (uintptr_t) sysconf (_SC_PAGESIZE);
    if (size < worthIt || pageSize == 0)
        return;
    // The whole pages inside the block: the advice works on pages, and the bytes around them
    // may belong to other blocks.
    const auto start = ((uintptr_t) data + pageSize - 1) / pageSize * pageSize;
    const auto end = ((uintptr_t) data + size) / pageSize * pageSize;
    if (end <= start)
        return;
    ::madvise ((void*) start, end - start, MADV_HUGEPAGE);
}
