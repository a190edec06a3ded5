#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

// Finding where two given bytes stand next to each other, at memory speed. The bank parser
// uses it for the last two characters of a type's begin tag: random record bytes form such a
// pair only once in 65,536 positions, so the candidates are few and each is checked in full.
namespace BytePairScan
{
    // Appends every position p (1 <= p < size) with data[p - 1] == first and data[p] == second.
    void find (const uint8_t* data, size_t size, uint8_t first, uint8_t second, std::vector<size_t>& positions);

    // The pairs of one block gathered stretch by stretch, as the block is read: each stretch is
    // looked at as soon as it is there (on any thread, in any order, while its bytes are still in
    // the processor's cache), and all gives every position, in order, once the whole block is
    // there, the pairs across the stretches' edges among them.
    class StretchedFind
    {
    public:
        StretchedFind (uint8_t firstByte, uint8_t secondByte)
            : first (firstByte)
            , second (secondByte)
        {
        }

        // The pairs lying wholly in block[from, to).
        void look (const uint8_t* block, size_t from, size_t to);
        // Every position p (1 <= p < size) with block[p - 1] == first and block[p] == second,
        // when the stretches looked at cover the block.
        std::vector<size_t> all (const uint8_t* block, size_t size);

    private:
        const uint8_t first, second;
        std::mutex lock;
        std::vector<std::pair<size_t, std::vector<size_t>>> stretches; // by where each begins
    };
} // namespace BytePairScan
