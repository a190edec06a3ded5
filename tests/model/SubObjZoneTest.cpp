/*
 * Checks how a zone turns parameter numbers into byte positions within its raw data. setZoneData
 * takes the bytes and works out a block index, and the getters and setters go through that index
 * to items of varying length. Most tests use zones from buildZone, which also reports where it put
 * each part, so expected positions do not come from the code under test. The last test reads a
 * factory zone and compares its index with known offsets.
 */
#include <gtest/gtest.h>

#include "ZoneTestBlocks.h"
#include "model/ObjMultiClass.h"
#include "format/ZoneWalk.h"
#include "support/FactoryModel.h"

using namespace ZoneTestData;

namespace
{
    class ZoneTest : public ::testing::Test
    {
    protected:
        void load (const BuiltZone& built)
        {
            // Kept for its offsets: tests look up entryStarts, slotStarts and tail here, while the
            // zone gets only the bytes.
            zoneBytes = built;
            zone.setZoneData (block (built.bytes));
        }

        // The cast matters because the block holds plain chars: 0xFF could otherwise compare as
        // -1. The position must lie within the data.
        uint8_t byteAt (int position) const { return (uint8_t) zone.getZoneData()[position]; }

        // Must stay above the zone, which is built from it; a CriticalSection cannot be copied, so
        // the zone can only refer to this one.
        juce::CriticalSection lock;
        subObjZone zone{ lock };
        BuiltZone zoneBytes;
    };
} // namespace

//==============================================================================
TEST_F (ZoneTest, EntryAndSlotAccessWalksShortAndFullItems)
{
    ZoneRecipe recipe;
    // With the first entry and first slot short, the second of each cannot be found by a fixed
    // stride; the walk has to add up real lengths.
    recipe.shortEntries = std::vector<bool> (20, false);
    recipe.shortEntries[0] = true;
    recipe.shortSlots = { true, false, false };
    load (buildZone (recipe));

    const int entry1 = zoneBytes.entryStarts[1];
    EXPECT_EQ (entry1, 44 + 3) << "a short entry takes 3 bytes";
    // Entry numbers are entry * 10 + field, so 12 is field 2 of entry 1. It is stored as two
    // bytes, high byte first: -20 is 0xFFEC.
    zone.setEntryParam (12, -20);
    EXPECT_EQ (byteAt (entry1 + 13), 0xFF);
    EXPECT_EQ (byteAt (entry1 + 14), 0xEC);
    EXPECT_EQ (zone.getEntryParam (12), -20);

    const int slot1 = zoneBytes.slotStarts[1];
    EXPECT_EQ (slot1, zoneBytes.slotStarts[0] + 4) << "a short slot takes 4 bytes";
    const auto before = zone.getZoneData();
    // Slot numbers are slot * 100 + field: 107 is field 7 of slot 1, a single byte at s + 3.
    zone.setSlotParam (107, 1);
    auto after = zone.getZoneData();
    EXPECT_EQ ((int) after[slot1 + 3], 1);
    after[slot1 + 3] = before[slot1 + 3];
    EXPECT_EQ (after, before) << "only byte s + 3 changed";

    zone.setSlotParam (108, 5);
    EXPECT_EQ (byteAt (slot1 + 53), 5);
    EXPECT_EQ (zone.getSlotParam (119), 5) << "fields 8 and 19 share a byte";
    // Field 12 is one signed byte, so -3 is stored as 0xFD and must be sign-extended when read.
    zone.setSlotParam (112, -3);
    EXPECT_EQ (zone.getSlotParam (112), -3);
    EXPECT_EQ (byteAt (slot1 + 47), 0xFD);
}

TEST_F (ZoneTest, NumbersOutsideTheTablesAndCountsReadZeroAndWriteNothing)
{
    load (buildZone (ZoneRecipe()));
    const auto before = zone.getZoneData();

    // 9 fails by its field, which entry 0 does not have; 280 fails by its entry, since it means
    // field 0 of entry 28. For slots, 20 and 3000 differ in the same way.
    for (const int number : { 1, 8, 9, 280, 281, -10, -1 })
        EXPECT_EQ (zone.getEntryParam (number), 0) << number;
    for (const int number : { 20, 99, 3000, 3004, -100 })
        EXPECT_EQ (zone.getSlotParam (number), 0) << number;
    zone.setEntryParam (280, 9);
    zone.setEntryParam (9, 9);
    zone.setSlotParam (3000, 9);
    zone.setSlotParam (20, 9);
    EXPECT_EQ (zone.getZoneData(), before);

    for (const int number : { 6, 15, 27, 94, 96 })
        EXPECT_EQ (zone.getZoneParam (number), 0) << number;
    EXPECT_EQ (zone.getParam35 (258), 0);
    EXPECT_EQ (zone.getParam470 (10), 0);
    EXPECT_EQ (zone.getParam (99, 5), 0);
}

TEST_F (ZoneTest, AccessByBlockCode)
{
    load (buildZone (ZoneRecipe()));
    zone.setEntryParam (0, 130);
    zone.setSlotParam (0, 300);
    // Several block codes lead to the same fields: these four read the entry value set above, the
    // next three the slot value.
    for (const int code : { 7, 37, 70, 441 })
        EXPECT_EQ (zone.getParam (code, 0), 130) << code;
    for (const int code : { 39, 41, 111 })
        EXPECT_EQ (zone.getParam (code, 0), 300) << code;
    EXPECT_EQ (zone.getParam (43, 26), 100) << "the first tail controller's value";
    EXPECT_EQ (zone.getParam (43, 28), 64);
    EXPECT_EQ (zone.getParam (43, 2), 5);
    EXPECT_EQ (zone.getParam (35, 257), 6);
    EXPECT_EQ (zone.getParam (470, 5), 0);
}

TEST_F (ZoneTest, DerivedTailAndArpeggiatorValues)
{
    struct Case
    {
        int stored;
        int tempo;
        int lastTwoDigits;
    };
    // The tempo is the stored value divided by 100, so 12345 gives 123 and 50 gives 0, but 19 and
    // -5 give 120. The last two digits come from the unsigned value: -5 is stored as 65531, which
    // gives 31.
    const Case cases[] = { { 12000, 120, 0 }, { 1900, 19, 0 },          { 50, 0, 50 },
                           { 19, 120, 19 },   { -5, 120, 65531 % 100 }, { 12345, 123, 45 } };
    auto built = buildZone (ZoneRecipe());
    for (const auto& c : cases)
    {
        auto bytes = built.bytes;
        const size_t tempo = (size_t) built.tail + 19;
        bytes[tempo] = (uint8_t) (c.stored >> 8);
        bytes[tempo + 1] = (uint8_t) c.stored;
        const size_t rate = (size_t) built.typedEnd + 5 + 16;
        bytes[rate] = (uint8_t) (c.stored >> 8);
        bytes[rate + 1] = (uint8_t) c.stored;
        zone.setZoneData (block (bytes));
        EXPECT_EQ (zone.getParam35 (292), c.tempo) << c.stored;
        EXPECT_EQ (zone.getParam470 (18), c.lastTwoDigits) << c.stored;
        EXPECT_EQ (zone.getParam470 (17), c.stored & 0xFFFF) << c.stored;
    }
}

TEST_F (ZoneTest, MovesAFirstModulationControllerBehindTheNextTwo)
{
    ZoneRecipe recipe;
    // A tail controller takes 4 bytes, with its number at + 1 and its value at + 2. Loading turns
    // the order 1, 7, 10, 11 into 7, 10, 1, 11, so parameter 26, the first controller's value,
    // reads 100 and not 9.
    recipe.tailControllers = { { 1, 9 }, { 7, 100 }, { 10, 64 }, { 11, 5 } };
    load (buildZone (recipe));
    const int first = zoneBytes.tail + 54;
    EXPECT_EQ (byteAt (first + 1), 7);
    EXPECT_EQ (byteAt (first + 5), 10);
    EXPECT_EQ (byteAt (first + 9), 1);
    EXPECT_EQ (byteAt (first + 10), 9);
    EXPECT_EQ (byteAt (first + 13), 11) << "the fourth entry stays";
    EXPECT_EQ (zone.getZoneParam (26), 100);

    // Too few bytes after the tail to move three entries: nothing moves.
    recipe.tailControllers = { { 1, 9 } };
    auto cut = buildZone (recipe);
    // Leaves 4 bytes from tail + 54 on, one controller, where moving three needs 12.
    cut.bytes.resize ((size_t) cut.tail + 58);
    zone.setZoneData (block (cut.bytes));
    EXPECT_EQ (byteAt (cut.tail + 55), 1);
}

TEST_F (ZoneTest, ShortDataClearsTheBlockIndex)
{
    load (buildZone (ZoneRecipe()));
    ASSERT_TRUE (zone.hasBlockIndex());
    // Makes sure the value is not zero beforehand, or the zero expected after the cut would prove
    // nothing.
    ASSERT_NE (zone.getZoneParam (26), 0);

    // 999 bytes of the same zone: the old index would point into bytes it does not describe.
    auto shorter = zoneBytes.bytes;
    shorter.resize (999);
    zone.setZoneData (block (shorter));
    EXPECT_FALSE (zone.hasBlockIndex());
    EXPECT_EQ (zone.getBlockIndex().tail, 0);
    EXPECT_EQ (zone.getEntryParam (0), 0);
    EXPECT_EQ (zone.getSlotParam (0), 0);
    EXPECT_EQ (zone.getZoneParam (26), 0);
    EXPECT_EQ (zone.getParam35 (257), 0);
    EXPECT_EQ (zone.getParam470 (1), 0);
    EXPECT_EQ (zone.getZoneParam (2), 5) << "head fields do not depend on the index";

    zone.setZoneData ({});
    EXPECT_TRUE (zone.getZoneData().isEmpty());
    EXPECT_EQ (zone.getZoneParam (2), 0);
}

TEST_F (ZoneTest, FieldsReachingPastTheDataReadZeroAndAreNotWritten)
{
    ZoneRecipe recipe;
    recipe.shortEntries = std::vector<bool> (20, false);
    recipe.shortEntries.back() = true; // the last entry is 3 bytes: its fields reach past it
    auto built = buildZone (recipe);
    const int last = built.entryStarts.back();
    // Not cut below 1000 bytes, since a zone of 999 loses its index and would read zero for that
    // reason instead.
    built.bytes.resize (std::max<size_t> (1000, (size_t) last + 10));
    load (built);
    const auto before = zone.getZoneData();
    // 190 + 2 is field 2 of entry 19, the short last one.
    zone.setEntryParam (190 + 2, 77); // s + 13 lies beyond the data
    EXPECT_EQ (zone.getZoneData(), before);
    EXPECT_EQ (zone.getEntryParam (192), 0);
}

//==============================================================================
TEST (FactorySetupZones, ZoneZeroOfSetupOne)
{
    auto& qor = FactoryModel::get();
    ObjMultiClass buffer;
    qor.setupBank->loadSetup (1, buffer);
    auto& zone = *buffer.zones[0];

    ASSERT_EQ (zone.getZoneData().getSize(), 3001u);
    // The parts lie in the order entries, slots, arpeggiator, tail, and tailFields is 45 bytes
    // past the tail's start. A change to the walk that miscounts one item shifts the offsets after
    // it.
    const auto index = zone.getBlockIndex();
    EXPECT_EQ (index.arpBase, 2820);
    EXPECT_EQ (index.tail, 2889);
    EXPECT_EQ (index.tailFields, 2934);
    EXPECT_EQ (index.slotCursor, 1085);
    EXPECT_EQ (index.entryCursor, 35);
    EXPECT_EQ (index.entryCount, 28);
    EXPECT_EQ (index.slotCount, 30);

    EXPECT_EQ (zone.getEntryParam (0), 130);
    EXPECT_EQ (zone.getEntryParam (2), 100);
    EXPECT_EQ (zone.getZoneParam (26), 127);
    EXPECT_EQ (zone.getZoneParam (28), 64);
}
