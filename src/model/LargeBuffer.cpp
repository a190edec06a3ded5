#include "LargeBuffer.h"

#include <new>
#include <sys/mman.h>

namespace
{
    constexpr size_t hugePage = 2u << 20;
    // Below this, huge pages save little and may waste most of one.
    constexpr size_t smallestHugeRoom = 4u << 20;

    std::shared_ptr<uint8_t> hugePageRoom (size_t size)
    {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // One huge page more than needed, so that the room can start on a huge page's boundary.
        const size_t rounded = (size + hugePage - 1) & ~(hugePage - 1);
        const size_t mapped = rounded + hugePage;
        void* raw = ::mmap (nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            return nullptr;
        auto* aligned =
            reinterpret_cast<uint8_t*> ((reinterpret_cast<uintptr_t> (raw) + hugePage - 1) & ~(hugePage - 1));
        ::madvise (aligned, rounded, MADV_HUGEPAGE); // advice only: without it the pages are ordinary
        return std::shared_ptr<uint8_t> (aligned, [raw, mapped] (uint8_t*) { ::munmap (raw, mapped); });
#else
        (void) size;
        return nullptr;
#endif
    }
} // namespace

std::shared_ptr<uint8_t> allocateLargeBuffer (size_t size)
{
    if (size >= smallestHugeRoom)
        if (auto room = hugePageRoom (size))
            return room;
    return std::shared_ptr<uint8_t> (new uint8_t[size > 0 ? size : 1], std::default_delete<uint8_t[]>());
}
