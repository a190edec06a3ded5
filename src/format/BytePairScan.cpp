/*
 * Finds adjacent byte pairs by comparing two views of the same data, one shifted back by a byte,
 * so that a single index tests both halves of a pair. On x86 a vector loop takes whole blocks of
 * positions and leaves the remainder to the scalar loop; elsewhere the scalar loop does it all.
 * StretchedFind runs this search on separate stretches and merges the results by position, so
 * every look must have finished before all is called.
 */
#include "BytePairScan.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZERVA_X86 1
#else
#define ZERVA_X86 0
#endif

namespace
{
    // One loop for every instruction set: src points at the bytes to look at; before points at
    // the byte before each of them.
    void scalarPass (const uint8_t* src, const uint8_t* before, size_t from, size_t n, size_t base, uint8_t first,
                     uint8_t second, std::vector<size_t>& positions)
    {
        // Starting at from lets this loop finish what a vector pass left: with n = 37 after one
        // 32-byte block, it tests 32 to 36.
        for (size_t i = from; i < n; ++i)
            if (src[i] == second && before[i] == first)
                positions.push_back (base + i);
    }

#if ZERVA_X86
    size_t sse2Pass (const uint8_t* src, const uint8_t* before, size_t n, size_t base, uint8_t first, uint8_t second,
                     std::vector<size_t>& positions)
    {
        const __m128i a = _mm_set1_epi8 ((char) first), b = _mm_set1_epi8 ((char) second);
        size_t i = 0;
        for (; i + 16 <= n; i += 16)
        {
            const __m128i here = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (src + i));
            const __m128i prev = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (before + i));
            auto mask =
                (unsigned) _mm_movemask_epi8 (_mm_and_si128 (_mm_cmpeq_epi8 (here, b), _mm_cmpeq_epi8 (prev, a)));
            // Each set bit is a match; the lowest is taken and then cleared, so positions come out
            // ascending. A mask of binary 10010 gives i + 1, then i + 4.
            for (; mask != 0; mask &= mask - 1)
                positions.push_back (base + i + (size_t) __builtin_ctz (mask));
        }
        return i;
    }

    // The attribute lets this one function use AVX2 while the rest is built for plainer
    // processors, so it may be called only after hasAvx2 has said yes.
    __attribute__ ((target ("avx2"))) size_t avx2Pass (const uint8_t* src, const uint8_t* before, size_t n, size_t base,
                                                       uint8_t first, uint8_t second, std::vector<size_t>& positions)
    {
        const __m256i a = _mm256_set1_epi8 ((char) first), b = _mm256_set1_epi8 ((char) second);
        size_t i = 0;
        for (; i + 32 <= n; i += 32)
        {
            const __m256i here = _mm256_loadu_si256 (reinterpret_cast<const __m256i*> (src + i));
            const __m256i prev = _mm256_loadu_si256 (reinterpret_cast<const __m256i*> (before + i));
            auto mask = (unsigned) _mm256_movemask_epi8 (
                _mm256_and_si256 (_mm256_cmpeq_epi8 (here, b), _mm256_cmpeq_epi8 (prev, a)));
            for (; mask != 0; mask &= mask - 1)
                positions.push_back (base + i + (size_t) __builtin_ctz (mask));
        }
        return i;
    }

    bool hasAvx2()
    {
        static const bool avx2 = __builtin_cpu_supports ("avx2");
        return avx2;
    }
#endif

    void pass (const uint8_t* src, const uint8_t* before, size_t n, size_t base, uint8_t first, uint8_t second,
               std::vector<size_t>& positions)
    {
        size_t done = 0;
#if ZERVA_X86
        done = hasAvx2() ? avx2Pass (src, before, n, base, first, second, positions)
                         : sse2Pass (src, before, n, base, first, second, positions);
#endif
        scalarPass (src, before, done, n, base, first, second, positions);
    }
} // namespace

namespace BytePairScan
{
    void find (const uint8_t* data, size_t size, uint8_t first, uint8_t second, std::vector<size_t>& positions)
    {
        // With size 0, the size - 1 below would wrap round to a huge count.
        if (size < 2)
            return;
        pass (data + 1, data, size - 1, 1, first, second, positions);
    }

    void StretchedFind::look (const uint8_t* block, size_t from, size_t to)
    {
        // The search fills a local vector before the lock is taken, so threads scan at the same
        // time and wait only for the append.
        std::vector<size_t> found;
        if (to > from)
            find (block + from, to - from, first, second, found);
        for (auto& p : found)
            p += from;
        const std::lock_guard<std::mutex> hold (lock);
        stretches.emplace_back (from, std::move (found));
    }

    std::vector<size_t> StretchedFind::all (const uint8_t* block, size_t size)
    {
        const std::lock_guard<std::mutex> hold (lock);
        std::sort (stretches.begin(), stretches.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<size_t> positions;
        // A stretch's own pairs start at from + 1, so adding the edge position first keeps the
        // order. With stretches 0-4 and 4-8, a pair in bytes 3 and 4 is seen by neither look and
        // is added here as 4.
        for (const auto& [from, found] : stretches)
        {
            // The pair across the edge with the stretch before.
            if (from > 0 && from < size && block[from - 1] == first && block[from] == second)
                positions.push_back (from);
            positions.insert (positions.end(), found.begin(), found.end());
        }
        return positions;
    }
} // namespace BytePairScan
