#include <gtest/gtest.h>

#include "ZoneTestData.h"
#include "format/ZoneWalk.h"

using namespace ZoneTestData;

TEST (ZoneWalking, FindsEveryBlockOfABuiltZone)
{
    struct Case
    {
        const char* name;
        ZoneRecipe recipe;
    };
    ZoneRecipe mixed;
    mixed.shortEntries = { false, true, true, false, true, false };
    mixed.shortSlots = { true, false, true, true, false };
    mixed.itemTypes = { 2, 3, 4, 7, 1, 0, 0x10000, 5 };
    ZoneRecipe pattern;
    pattern.patternArp = true;
    ZoneRecipe noTail;
    noTail.tailControllers = {};

    for (const auto& c : { Case{ "plain", ZoneRecipe() }, Case{ "short entries, slots and item types", mixed },
                           Case{ "pattern arpeggiator", pattern }, Case{ "no tail entries", noTail } })
    {
        const auto built = buildZone (c.recipe);
        const auto walk = walkZone (ByteView (built.bytes.data(), (int64_t) built.bytes.size()));
        EXPECT_EQ (walk.entryCount, (int) c.recipe.shortEntries.size()) << c.name;
        EXPECT_EQ (walk.slotCursor, built.slotCursor) << c.name;
        EXPECT_EQ (walk.slotCount, (int) c.recipe.shortSlots.size()) << c.name;
        EXPECT_EQ (walk.itemsEnd, built.typedEnd) << c.name;
        EXPECT_EQ (std::vector<uint32_t> (walk.itemTypes.begin(), walk.itemTypes.end()), c.recipe.itemTypes) << c.name;
        EXPECT_EQ (walk.arpBase, built.typedEnd + 5) << c.name;
        EXPECT_EQ (walk.tail, built.tail) << c.name;
        EXPECT_EQ (walk.end, (int) built.bytes.size()) << c.name;
    }
}

TEST (ZoneWalking, VariableBlocksAndTheExtraBlockMoveTheTail)
{
    auto built = buildZone (ZoneRecipe());
    auto& b = built.bytes;
    const size_t w = (size_t) built.typedEnd;
    const size_t x = w + 56;
    // Extra block of 300 bytes, then a first variable block of 10 that counts and a second
    // whose flag is not positive. Bytes past the record read as zero.
    b[w + 53] = 1;
    b[w + 55] = 0x01;
    b[w + 56] = 0x2C;
    const size_t first = x + 300;
    b.resize (first + 100, 0);
    b[first + 3] = 1;
    b[first + 6] = 10;
    b[first + 16 + 3] = 0xFF;
    b[first + 16 + 6] = 50;
    const auto walk = walkZone (ByteView (b.data(), (int64_t) b.size()));
    EXPECT_EQ (walk.tail, (int) (first + 16 + 6 + 6));
}

TEST (ZoneWalking, DamagedCountsNeitherHangNorOverflow)
{
    auto built = buildZone (ZoneRecipe());
    for (const auto countByte : { 0x7F, 0xFF })
    {
        auto bytes = built.bytes;
        bytes[40] = (uint8_t) countByte; // an entry count in the billions, or negative
        const auto walk = walkZone (ByteView (bytes.data(), (int64_t) bytes.size()));
        EXPECT_GE (walk.end, 0) << countByte;
        EXPECT_LE (walk.end, 1 << 30) << countByte;
    }

    const auto empty = walkZone (ByteView());
    EXPECT_EQ (empty.entryCount, 0);
    EXPECT_EQ (empty.slotCursor, 51);
}
