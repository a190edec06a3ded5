/*
 * Makes one block of memory for a whole file and gives it back with its last owner. On Linux it is
 * an anonymous mapping, made longer than asked so that the block can begin on a large page;
 * elsewhere it is plain heap memory. Both ways return nullptr when there is no room.
 */
#include "LargePageBlock.h"

#include "PagesAhead.h"

#include <algorithm>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

LargePageBlock::LargePageBlock (uint8_t* startOfBlock, size_t sizeOfBlock, void* mappingStart,
                                size_t sizeOfMapping) noexcept
    : start (startOfBlock)
    , bytes (sizeOfBlock)
    , mapping (mappingStart)
    , mappedBytes (sizeOfMapping)
{
}

#if defined(__linux__)
std::shared_ptr<LargePageBlock> LargePageBlock::make (size_t bytes)
{
    // A large page's worth more than the block, so that a large page begins in the first of
    // them; the pages around the block are never touched, and cost nothing.
    const auto slack = bytes >= largePageBytes ? largePageBytes : 0;
    // mmap refuses a length of zero, so an empty block still maps one byte.
    const auto length = std::max<size_t> (bytes, 1) + slack;
    void* mapped = mmap (nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto first = (std::uintptr_t) mapped;
    // Rounds up to the next large page: with 2 MB pages, a mapping at 5 MB gives a block at 6 MB.
    // The step is always shorter than the slack, so the block's end stays inside the mapping.
    const auto aligned = slack > 0 ? (first + largePageBytes - 1) & ~(std::uintptr_t) (largePageBytes - 1) : first;
    return std::shared_ptr<LargePageBlock> (new LargePageBlock ((uint8_t*) aligned, bytes, mapped, length));
}

// Unmaps from the mapping's own start and length, which differ from the block's once it was moved
// up.
LargePageBlock::~LargePageBlock() { munmap (mapping, mappedBytes); }
#else
std::shared_ptr<LargePageBlock> LargePageBlock::make (size_t bytes)
{
    auto* block = static_cast<uint8_t*> (std::malloc (std::max<size_t> (bytes, 1)));
    if (block == nullptr)
        return nullptr;
    return std::shared_ptr<LargePageBlock> (new LargePageBlock (block, bytes, block, bytes));
}

LargePageBlock::~LargePageBlock() { std::free (mapping); }
#endif
