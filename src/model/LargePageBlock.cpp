#include "LargePageBlock.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace
{
    constexpr size_t largePage = 2 << 20;

    size_t roundedUp (size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }
} // namespace

LargePageBlock::LargePageBlock (uint8_t* startOfBlock, size_t sizeOfBlock, size_t sizeOfMapping) noexcept
    : start (startOfBlock)
    , bytes (sizeOfBlock)
    , mapped (sizeOfMapping)
{
}

#if defined(__linux__)
std::shared_ptr<LargePageBlock> LargePageBlock::make (size_t bytes)
{
    const auto page = (size_t) sysconf (_SC_PAGESIZE);
    const auto length = roundedUp (std::max<size_t> (bytes, 1), bytes >= largePage ? largePage : page);
    // A large page's worth more than the block, so that a large page boundary lies in the first
    // of them; what lies before it and after the block is handed back at once.
    const auto slack = bytes >= largePage ? largePage : 0;
    void* mapping = mmap (nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return nullptr;
    const auto first = (std::uintptr_t) mapping;
    const auto aligned = slack > 0 ? roundedUp (first, largePage) : first;
    if (aligned > first)
        munmap (mapping, aligned - first);
    if (const auto after = first + length + slack - (aligned + length); after > 0)
        munmap ((void*) (aligned + length), after);
    return std::shared_ptr<LargePageBlock> (new LargePageBlock ((uint8_t*) aligned, bytes, length));
}

LargePageBlock::~LargePageBlock() { munmap (start, mapped); }
#else
std::shared_ptr<LargePageBlock> LargePageBlock::make (size_t bytes)
{
    auto* block = static_cast<uint8_t*> (std::malloc (std::max<size_t> (bytes, 1)));
    if (block == nullptr)
        return nullptr;
    return std::shared_ptr<LargePageBlock> (new LargePageBlock (block, bytes, bytes));
}

LargePageBlock::~LargePageBlock() { std::free (start); }
#endif
