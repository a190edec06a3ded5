#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Finding where two given bytes stand next to each other, at memory speed. The bank parser
// uses it for the last two characters of a type's begin tag: random record bytes form such a
// pair only once in 65,536 positions, so the candidates are few and each is checked in full.
namespace BytePairScan
{
    // Appends every position p (1 <= p < size) with data[p - 1] == first and data[p] == second.
    void find (const uint8_t* data, size_t size, uint8_t first, uint8_t second, std::vector<size_t>& positions);

    // Copies n bytes from src to dst + offset (dst already holds the offset bytes before them)
    // and appends the pair positions, counted in dst, that end inside the copied bytes. One
    // pass over the bytes instead of a copy and then a scan.
    void copyAndFind (uint8_t* dst, size_t offset, const uint8_t* src, size_t n, uint8_t first, uint8_t second,
                      std::vector<size_t>& positions);
} // namespace BytePairScan
