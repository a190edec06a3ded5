/*
 * Checks how a setup is taken apart: a common part of 462 bytes whose fields are addressed by
 * number, then zones lying end to end. ObjMultiClass indexes the zones, and
 * ObjSetupBankClass::loadSetup fills the data, the common part and the zone objects in one call.
 * Indexing also edits: a modulation controller at the head of a zone's tail list is moved back, so
 * a second pass can change the bytes again. Built setups cover the edge cases, and the factory
 * setups confirm the layout on real data.
 */
#include <gtest/gtest.h>

#include "ZoneTestBlocks.h"
#include "model/BankClasses.h"
#include "model/ObjMultiClass.h"
#include "support/BankImageBuilder.h"
#include "support/FactoryModel.h"

using namespace ZoneTestData;

namespace
{
    // Each pair is a controller number and its value, in the order in which they stand in the
    // zone's tail.
    ZoneRecipe withControllers (std::vector<std::pair<int, int>> controllers)
    {
        ZoneRecipe recipe;
        recipe.tailControllers = std::move (controllers);
        return recipe;
    }

    // A tail entry takes four bytes with the controller number in the second, so entry 2 is read
    // at start + 9. The cast keeps numbers from 128 up positive.
    int controllerAt (const juce::MemoryBlock& data, int tailEntryStart, int entry)
    {
        return (uint8_t) data[tailEntryStart + 4 * entry + 1];
    }
} // namespace

//==============================================================================
TEST (SetupCommonPart, ReadsAndWritesItsFields)
{
    ObjMultiClass buffer;
    auto& common = buffer.common;
    common.setCommonData (juce::MemoryBlock (462, true));

    struct Case
    {
        const char* name;
        int number;
        int value;
        std::vector<std::pair<int, int>> bytes; // expected byte values after the write
        int readBack;
    };
    // The cases run in order on one common part. Writing 100 after -1 must therefore turn the high
    // byte from 0xFF back to 0, which shows that both bytes are written. Words are stored high
    // byte first: 2030 is 0x07EE, so 0x07 comes before 0xEE.
    const Case cases[] = {
        { "s16 at 102, none", 3300, -1, { { 102, 0xFF }, { 103, 0xFF } }, -1 },
        { "s16 at 102", 3300, 100, { { 102, 0x00 }, { 103, 0x64 } }, 100 },
        { "s16 at 134 + 2k", 3415, 2030, { { 164, 0x07 }, { 165, 0xEE } }, 2030 },
        { "s16 at 294", 3162, 2030, { { 294, 0x07 }, { 295, 0xEE } }, 2030 },
        { "byte at 301 keeps its low bits", 3167, 0x1FF, { { 301, 0xFF } }, 255 },
        { "write-only byte at 303", 3169, 1, { { 303, 1 } }, 0 },
        { "byte at 313", 3175, 9, { { 313, 9 } }, 9 },
    };
    for (const auto& c : cases)
    {
        common.setParam (c.number, c.value);
        const auto data = common.getCommonData();
        for (const auto& [offset, value] : c.bytes)
            EXPECT_EQ ((int) (uint8_t) data[offset], value) << c.name << " byte " << offset;
        EXPECT_EQ (common.getParam (c.number), c.readBack) << c.name;
    }
}

TEST (SetupCommonPart, ReadOnlyFieldsAndUnknownNumbers)
{
    ObjMultiClass buffer;
    auto& common = buffer.common;
    juce::MemoryBlock data (462, true);
    // Number 3001 adds bytes 71 and 87, 2 + 5 = 7. Number 3000 gives 0 although byte 86 holds 5.
    data[86] = 5;
    data[71] = 2;
    data[87] = 5;
    // The last two digits of the number choose the entry: 3103 reads byte 199 + 6 = 205 and 3215
    // reads byte 231 + 30 = 261.
    data[199 + 2 * 3] = 44;
    data[231 + 2 * 15] = 45;
    common.setCommonData (data);

    EXPECT_EQ (common.getParam (3000), 0) << "no program on the channel: the offset is not added";
    EXPECT_EQ (common.getParam (3001), 7);
    EXPECT_EQ (common.getParam (3103), 44);
    EXPECT_EQ (common.getParam (3215), 45);
    for (const int number : { 3116, 3176, 2999, 3016, 3500, 3169 })
        EXPECT_EQ (common.getParam (number), 0) << number;

    // Read-only and unknown numbers write nothing.
    for (const int number : { 3000, 3103, 3215, 3116, 3176 })
        common.setParam (number, 99);
    // Comparing the whole block also catches a write that landed at some other offset.
    EXPECT_EQ (common.getCommonData(), data);

    // Fields beyond a short common part read 0 and are not written.
    common.setCommonData (juce::MemoryBlock (103, true));
    common.setParam (3300, -1);
    EXPECT_EQ (common.getCommonData(), juce::MemoryBlock (103, true));
    EXPECT_EQ (common.getParam (3300), 0);
}

//==============================================================================
TEST (SetupZoneIndex, FindsEachZoneAndMovesAModulationControllerOnce)
{
    // Zone 1 starts with controller 1 twice, zone 2 once, and the default recipe of zone 0 gives
    // nothing to move.
    const std::vector<BuiltZone> zones = { buildZone (ZoneRecipe()),
                                           buildZone (withControllers ({ { 1, 9 }, { 1, 8 }, { 7, 100 }, { 10, 64 } })),
                                           buildZone (withControllers ({ { 1, 9 }, { 7, 100 }, { 10, 64 } })) };
    ObjMultiClass buffer;
    buffer.setSetupData (block (buildSetup (zones)));
    buffer.indexZones();

    // The lists have sixteen entries even though this setup has three zones.
    ASSERT_EQ (buffer.zoneOffsets.size(), 16);
    int offset = 462;
    for (int z = 0; z < 3; ++z)
    {
        EXPECT_EQ (buffer.zoneOffsets[z], offset) << z;
        EXPECT_EQ (buffer.zoneLengths[z], (int) zones[(size_t) z].bytes.size()) << z;
        offset += (int) zones[(size_t) z].bytes.size();
    }
    // The flag is set just for the two zones whose entries were moved.
    EXPECT_EQ (buffer.resendFlags[0], 0);
    EXPECT_EQ (buffer.resendFlags[1], 1);
    EXPECT_EQ (buffer.resendFlags[2], 1);

    // A zone's tail is relative to the zone, and its controller entries begin 54 bytes further on.
    // Moving entries changes no lengths, so these positions hold for the second pass too.
    const int zone1Tail = buffer.zoneOffsets[1] + zones[1].tail + 54;
    const int zone2Tail = buffer.zoneOffsets[2] + zones[2].tail + 54;
    auto data = buffer.getSetupData();
    // In zone 1 the controllers 1, 1, 7, 10 become 1, 7, 1, 10: the head goes to the third place
    // and the others close up.
    EXPECT_EQ (controllerAt (data, zone1Tail, 0), 1) << "the next entry is controller 1 again";
    EXPECT_EQ (controllerAt (data, zone1Tail, 2), 1);
    EXPECT_EQ (controllerAt (data, zone2Tail, 0), 7);
    EXPECT_EQ (controllerAt (data, zone2Tail, 2), 1);

    // Indexing again moves only where the new first entry is controller 1 again.
    buffer.indexZones();
    // getSetupData was copied into data, so it has to be fetched again to show the second pass.
    data = buffer.getSetupData();
    EXPECT_EQ (controllerAt (data, zone1Tail, 0), 7);
    EXPECT_EQ (controllerAt (data, zone2Tail, 0), 7);
    EXPECT_EQ (controllerAt (data, zone2Tail, 2), 1);
}

TEST (SetupZoneIndex, ShortDataAndZoneCounts)
{
    ObjMultiClass buffer;
    buffer.indexZones();
    ASSERT_EQ (buffer.zoneOffsets.size(), 16);
    // An impossible offset serves as a mark: if it survives, indexing returned before it touched
    // the list.
    buffer.zoneOffsets.set (0, 1234);

    // Below 1000 bytes there are no zones to look for.
    auto setup = buildSetup ({ buildZone (ZoneRecipe()) });
    // 999 is the longest size that is still refused. The built setup must have at least that many
    // bytes, or the range would run past its end.
    buffer.setSetupData (block (std::vector<uint8_t> (setup.begin(), setup.begin() + 999)));
    buffer.indexZones();
    EXPECT_EQ (buffer.zoneOffsets[0], 1234);

    // A zone count above 16: only the 16 zones that have objects are indexed.
    buffer.setSetupData (block (buildSetup ({ buildZone (ZoneRecipe()) }, 200)));
    buffer.indexZones();
    EXPECT_EQ (buffer.zoneOffsets.size(), 16);
    EXPECT_EQ (buffer.zoneLengths.size(), 16);
    EXPECT_EQ (buffer.resendFlags.size(), 16);
    EXPECT_EQ (buffer.zoneOffsets[0], 462);
    // The filler after the one real zone reads as a huge entry count: positions stop at a cap
    // instead of overflowing.
    for (int z = 1; z < 16; ++z)
    {
        // A sum that overflowed would turn negative and break the ascending order; the cap keeps
        // every position at or below 1 << 30.
        EXPECT_GE (buffer.zoneOffsets[z], buffer.zoneOffsets[z - 1]) << z;
        EXPECT_GE (buffer.zoneLengths[z], 0) << z;
        EXPECT_LE (buffer.zoneOffsets[z], 1 << 30) << z;
    }

    // Zone count 0: nothing changes.
    buffer.zoneOffsets.set (0, 77);
    buffer.setSetupData (block (buildSetup ({ buildZone (ZoneRecipe()) }, 0)));
    buffer.indexZones();
    EXPECT_EQ (buffer.zoneOffsets[0], 77);
}

//==============================================================================
namespace
{
    // GoogleTest makes a new fixture for each test, so the bank and the buffer start fresh. Within
    // one test the buffer keeps its contents from one load to the next.
    class SetupBankTest : public ::testing::Test
    {
    protected:
        void loadBank (const std::vector<std::pair<int, std::vector<uint8_t>>>& setups)
        {
            BankImageBuilder builder (155);
            for (const auto& [id, bytes] : setups)
                builder.object (id, block (bytes));
            bank.store.parseImage (155, builder.build(), 20);
        }

        ObjSetupBankClass bank;
        ObjMultiClass buffer;
    };
} // namespace

TEST_F (SetupBankTest, LoadSetupFillsDataCommonPartAndZonesIndexingOnce)
{
    // Zone 1 starts with controller 1 twice: indexed once, only the first moves.
    const std::vector<BuiltZone> zones = {
        buildZone (ZoneRecipe()), buildZone (withControllers ({ { 1, 9 }, { 1, 8 }, { 7, 100 }, { 10, 64 } }))
    };
    const auto setup = buildSetup (zones);
    loadBank ({ { 3, setup } });

    bank.loadSetup (3, buffer);
    const auto data = buffer.getSetupData();
    // Only the size can be compared with the source, because indexing has already moved an entry
    // in the loaded bytes.
    ASSERT_EQ (data.getSize(), setup.size());
    EXPECT_EQ (buffer.common.getCommonData(), juce::MemoryBlock (data.getData(), 462));

    const int zone1Tail = buffer.zoneOffsets[1] + zones[1].tail + 54;
    // The order 1, 7, 1 is the result of exactly one pass. A second one would have brought 7 to
    // the front, as the index test above shows.
    EXPECT_EQ (controllerAt (data, zone1Tail, 0), 1);
    EXPECT_EQ (controllerAt (data, zone1Tail, 1), 7);
    EXPECT_EQ (controllerAt (data, zone1Tail, 2), 1);
    EXPECT_EQ (buffer.resendFlags[1], 1);

    // The zone objects must be filled after indexing; cut out earlier, zone 1 would still have its
    // entries in the old order.
    for (int z = 0; z < 2; ++z)
    {
        EXPECT_EQ (buffer.zones[z]->getZoneData(),
                   juce::MemoryBlock (static_cast<const char*> (data.getData()) + buffer.zoneOffsets[z],
                                      (size_t) buffer.zoneLengths[z]))
            << "zone " << z << " is the setup's zone as indexed";
        EXPECT_TRUE (buffer.zones[z]->hasBlockIndex());
    }
    // Zone 2 lies past this setup's two zones, so its object stays empty.
    EXPECT_TRUE (buffer.zones[2]->getZoneData().isEmpty());
}

TEST_F (SetupBankTest, UnboundedZoneCountsAndAbsentSetups)
{
    loadBank ({ { 1, buildSetup ({ buildZone (ZoneRecipe()) }, 255) } });
    bank.loadSetup (1, buffer);
    EXPECT_EQ (buffer.zoneOffsets.size(), 16);
    EXPECT_TRUE (buffer.zones[0]->hasBlockIndex());
    // Zones past the data get what lies there: nothing.
    EXPECT_TRUE (buffer.zones[15]->getZoneData().isEmpty());

    // An absent id clears the buffer, so the setup loaded just before can't be mistaken for the
    // one asked for.
    bank.loadSetup (9, buffer);
    EXPECT_TRUE (buffer.getSetupData().isEmpty());
    EXPECT_TRUE (buffer.common.getCommonData().isEmpty());
}

//==============================================================================
TEST (FactorySetups, SetupOneZonePositions)
{
    auto& qor = FactoryModel::get();
    ObjMultiClass buffer;
    qor.setupBank->loadSetup (1, buffer);

    // Each offset is the one before plus its length: 462 + 3001 = 3463, then 3463 + 2032 = 5495,
    // and so on.
    const int offsets[] = { 462, 3463, 5495, 8512, 11525 };
    const int lengths[] = { 3001, 2032, 3017, 3013, 3021 };
    for (int z = 0; z < 5; ++z)
    {
        EXPECT_EQ (buffer.zoneOffsets[z], offsets[z]) << z;
        EXPECT_EQ (buffer.zoneLengths[z], lengths[z]) << z;
        EXPECT_EQ (buffer.zones[z]->getZoneData().getSize(), (size_t) lengths[z]) << z;
    }
}

TEST (FactorySetups, EveryZoneShowsAFactoryProgram)
{
    auto& qor = FactoryModel::get();
    ObjMultiClass buffer;
    for (const int id : qor.setupBank->store.listIds (0, 0))
    {
        if (qor.setupBank->store.objectSize (id) <= 0)
            continue;
        qor.setupBank->loadSetup (id, buffer);
        for (int z = 0; z < 5; ++z)
        {
            // Parameter 93 is used as an id in the program bank, where a size above 0 means that
            // the program exists.
            const int program = buffer.zones[z]->getZoneParam (93);
            EXPECT_GT (qor.programBank->store.objectSize (program), 0) << id << " zone " << z << ": " << program;
        }
    }
}

TEST (FactorySetups, EverySetupDecodes)
{
    auto& qor = FactoryModel::get();
    ObjMultiClass buffer;
    int decoded = 0;
    for (const int id : qor.setupBank->store.listIds (0, 0))
    {
        const auto record = qor.setupBank->store.extractObject (id);
        if (record.isEmpty())
            continue;
        ++decoded;
        qor.setupBank->loadSetup (id, buffer);
        // The walk below is fixed at five zones, so byte 67 must hold 5 first; ASSERT ends the
        // test at once if it doesn't.
        ASSERT_EQ ((int) (uint8_t) buffer.getSetupData()[67], 5) << id;

        int expectedOffset = 462;
        for (int z = 0; z < 5; ++z)
        {
            // Zones leave no gaps, so each offset must equal 462 plus the lengths of the zones
            // before it.
            ASSERT_EQ (buffer.zoneOffsets[z], expectedOffset) << id << " zone " << z;
            expectedOffset += buffer.zoneLengths[z];
            const auto& zone = *buffer.zones[z];
            ASSERT_TRUE (zone.hasBlockIndex()) << id << " zone " << z;
            const auto index = zone.getBlockIndex();
            EXPECT_TRUE (index.entryCount == 28 || index.entryCount == 25) << id << " zone " << z;
            EXPECT_TRUE (index.slotCount == 30 || index.slotCount == 46) << id << " zone " << z;
            EXPECT_LT (index.tail + 56, buffer.zoneLengths[z]) << id << " zone " << z;
            // Entries start at tail + 54 with the number in their second byte, so the first number
            // is at tail + 55 and the next, four bytes on, at tail + 59.
            EXPECT_EQ (zone.getZoneData()[index.tail + 55], 7) << id << " zone " << z << ": volume first";
            EXPECT_EQ (zone.getZoneData()[index.tail + 59], 10) << id << " zone " << z << ": pan second";
        }
        EXPECT_LT (expectedOffset, (int) record.getSize()) << id << ": further data after the zones";
    }
    // Guards against a loop that passes because nearly every record was empty and skipped.
    EXPECT_GT (decoded, 100);
}
