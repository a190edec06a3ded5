#include "ProcessHeap.h"

#include <cstdlib> // before the test below: the C library names itself in its headers

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// With the library's own settings, every block over 128 KB (a bank, a picture) is a mapping of
// its own, handed back page by page the moment it is freed, and every thread of the start has a
// heap of its own: the exit then hands back the same pages twice over, block by block and heap
// by heap. In the one heap, never trimmed, they are handed back once, with the process (with an
// 8,191-program bank, the exit with nothing changed took 1.6 times the bare window's instead of
// 1.3-1.4). The heap is not asked for huge pages: on a virtual machine the first touch of a huge
// page (2 MB made at once, inside the allocator's lock when the allocator itself touches it)
// held every thread of the start, the message thread first, for tens of milliseconds at a time;
// 4 KB pages are made as they are filled.
void setUpProcessHeap()
{
#if defined(__GLIBC__)
    constexpr int reserve = 96 << 20;
    mallopt (M_MMAP_THRESHOLD, 32 << 20); // the most the library allows
    mallopt (M_ARENA_MAX, 1);
    mallopt (M_TOP_PAD, reserve);
    mallopt (M_TRIM_THRESHOLD, reserve * 2);
#endif
}
