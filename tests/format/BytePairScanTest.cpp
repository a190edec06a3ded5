#include <gtest/gtest.h>

#include <random>

#include "format/BytePairScan.h"

namespace
{
    std::vector<size_t> naivePairs (const std::vector<uint8_t>& data, uint8_t first, uint8_t second)
    {
        std::vector<size_t> positions;
        for (size_t i = 1; i < data.size(); ++i)
            if (data[i - 1] == first && data[i] == second)
                positions.push_back (i);
        return positions;
    }
} // namespace

TEST (BytePairScan, FindsEveryPairWhereverBlocksAndPiecesBreak)
{
    std::mt19937 random (7);
    for (const size_t size : { 0u, 1u, 2u, 15u, 16u, 17u, 31u, 33u, 64u, 1000u })
    {
        // Few distinct byte values, so that pairs are common and land on every alignment.
        std::vector<uint8_t> data (size);
        for (auto& b : data)
            b = (uint8_t) (random() % 3);
        const auto expected = naivePairs (data, 1, 2);

        std::vector<size_t> found;
        BytePairScan::find (data.data(), data.size(), 1, 2, found);
        EXPECT_EQ (found, expected) << size;

        for (size_t split = 0; split <= size; split += std::max<size_t> (1, size / 7))
        {
            std::vector<uint8_t> copy (size);
            std::vector<size_t> copiedPairs;
            BytePairScan::copyAndFind (copy.data(), 0, data.data(), split, 1, 2, copiedPairs);
            BytePairScan::copyAndFind (copy.data(), split, data.data() + split, size - split, 1, 2, copiedPairs);
            EXPECT_EQ (copy, data) << size << " split " << split;
            EXPECT_EQ (copiedPairs, expected) << size << " split " << split;
        }
    }
}
