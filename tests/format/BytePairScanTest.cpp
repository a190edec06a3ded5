/*
 * Checks the pair scan against a plain byte-by-byte search over random data with few distinct
 * values. The first test scans a whole buffer in one call. The second cuts a buffer into
 * stretches, lets one thread look at each in shuffled order, and asks for the combined result once
 * every thread has ended. Fixed seeds give the same bytes on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "format/BytePairScan.h"
#include "../support/ThreadWithDeadline.h"

namespace
{
    // A pair is recorded at the index of its second byte, so 1, 2 at 999/1000 gives 1000. Starting
    // at 1 also keeps empty and one-byte data from being read.
    std::vector<size_t> naivePairs (const std::vector<uint8_t>& data, uint8_t first, uint8_t second)
    {
        std::vector<size_t> positions;
        for (size_t i = 1; i < data.size(); ++i)
            if (data[i - 1] == first && data[i] == second)
                positions.push_back (i);
        return positions;
    }
} // namespace

TEST (BytePairScan, FindsEveryPairWhereverTheVectorBlocksBreak)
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
    }
}

TEST (BytePairScan, PairsFoundStretchByStretchInAnyOrderAreThePairsOfTheWhole)
{
    std::mt19937 random (11);
    std::vector<uint8_t> data (5000);
    for (auto& b : data)
        b = (uint8_t) (random() % 3);
    const auto expected = naivePairs (data, 1, 2);

    // Stretch edges anywhere, a pair across some of them (the 1, 2 at 999/1000 and 3999/4000).
    data[999] = 1;
    data[1000] = 2;
    data[3999] = 1;
    data[4000] = 2;
    const auto withEdgePairs = naivePairs (data, 1, 2);
    ASSERT_NE (withEdgePairs, expected);
    // No edges means one stretch over everything; edges 1, 2, 3 and 999, 1000 make stretches of a
    // single byte, which hold no pair by themselves.
    const std::vector<std::vector<size_t>> edgeSets = {
        {}, { 1000, 4000 }, { 1, 2, 3, 999, 1000, 4999 }, { 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500 }
    };
    for (const auto& edges : edgeSets)
    {
        std::vector<std::pair<size_t, size_t>> stretches;
        size_t from = 0;
        for (const auto edge : edges)
        {
            // An edge ends one stretch and starts the next: edge 1000 puts bytes 999 and 1000 in
            // different stretches, and their pair must still be found.
            stretches.emplace_back (from, edge);
            from = edge;
        }
        stretches.emplace_back (from, data.size());
        std::shuffle (stretches.begin(), stretches.end(), random);

        // Shared by the reader threads through a reference, and declared before them so that it is
        // destroyed after them.
        BytePairScan::StretchedFind find (1, 2);
        std::vector<std::unique_ptr<ThreadWithDeadline>> readers;
        for (const auto& [begin, end] : stretches)
            readers.push_back (std::make_unique<ThreadWithDeadline> ([&, begin = begin, end = end]
                                                                     { find.look (data.data(), begin, end); }));
        for (auto& reader : readers)
            ASSERT_TRUE (reader->endsWithin()) << "a stretch's look never ended";
        EXPECT_EQ (find.all (data.data(), data.size()), withEdgePairs) << edges.size() << " edges";
    }
}
