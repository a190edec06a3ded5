#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Room for a file read whole that runs to megabytes (a bank), in a mapping of its own that
// begins on a large page (2 MB): a read that asks for large pages (SafeFiles) then gets them
// over all of the block but a last part short of one. From the heap, a block begins
// anywhere, and the pages before its first large page and after its last are made 4 KB at a
// time: with the 8,191-program bank (30 MB) up to 4 MB of them, a thousand trips to the host on
// a virtual machine here; the bank's read, which the click opening Program mode waits for, took
// 16 ms at the median instead of 13, 6.5 ms at best instead of 4.5. A block under a large page
// begins on a page. The mapping is handed back as the block goes.
class LargePageBlock final
{
public:
    // nullptr when the system has no room for it.
    static std::shared_ptr<LargePageBlock> make (size_t bytes);
    ~LargePageBlock();

    LargePageBlock (const LargePageBlock&) = delete;
    LargePageBlock& operator= (const LargePageBlock&) = delete;

    uint8_t* data() const noexcept { return start; }
    size_t size() const noexcept { return bytes; }

private:
    LargePageBlock (uint8_t* startOfBlock, size_t sizeOfBlock, void* mappingStart, size_t sizeOfMapping) noexcept;

    uint8_t* start;
    size_t bytes;
    void* mapping;
    size_t mappedBytes;
};
