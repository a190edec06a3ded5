/*
 * Checks how a parameter control carries a value between itself and the raw bytes of the engine's
 * setup edit buffer, which has one common block and several zones. Group and sub-index in the
 * binding pick the place, which may be a byte, a 16-bit word or part of a word. The read and write
 * calls take a zone number, which matters for zone fields. The tests plant or write bytes, then
 * compare the control's value or the stored data, including cases where nothing may change.
 */
#include "MouseDriver.h"
#include "midi/MidiEngineFixture.h"
#include "model/BlockFields.h"
#include "widgets/MarvolenCont.h"

// Parameter controls reading and writing the engine's setup edit buffer through its parameter
// port.
class SetupAccess : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        // The buffer belongs to the engine, so start() has to come first and the pointer is only
        // borrowed.
        setup = engine->qor.setupEditBuffer;
        ASSERT_NE (setup, nullptr);
        juce::MemoryBlock common (462, true);
        // Each byte holds its own offset modulo 100, so a value read tells where it came from:
        // byte 39 gives 39, byte 217 gives 17 and byte 301 gives 1.
        for (int i = 0; i < 462; ++i)
            common[i] = (char) (i % 100);
        setup->common.setCommonData (common);
    }

    std::unique_ptr<MarvolenCont> control (int group, int subIndex, int min = -32768, int max = 32767)
    {
        ParamBinding binding;
        binding.address.group = group;
        binding.address.subIndex = subIndex;
        binding.min = min;
        binding.max = max;
        auto c = std::make_unique<MarvolenCont> (engine.get(), binding);
        // With the default range this is -32769, which no 16-bit field can hold.
        c->value = min - 1;
        c->setupControl (0, 0, 60, 40, MarvolenContLook::valueBox);
        return c;
    }

    // The cast makes high bytes compare as 0 to 255: 0xfe is 254, not -2.
    int commonByte (int offset) const { return (uint8_t) setup->common.getCommonData()[offset]; }

    ObjMultiClass* setup = nullptr;
};

TEST_F (SetupAccess, CommonBytesFollowTheLayoutFlagWhereTheFieldHasTwoPlaces)
{
    auto ribbon = control (3, 16);
    ribbon->readParamFromSetup (0);
    EXPECT_EQ (ribbon->value, 39);
    ribbon->setParamValue (7);
    ribbon->writeParamToSetup (0);
    EXPECT_EQ (commonByte (39), 7);

    auto moved = control (27, 0);
    moved->readParamFromSetup (0);
    EXPECT_EQ (moved->value, 1); // byte 301
    // The same address now leads to byte 217 for reading and writing alike, and byte 301 keeps its
    // value.
    setup->common.layoutFlag = false;
    moved->readParamFromSetup (0);
    EXPECT_EQ (moved->value, 17); // byte 217
    moved->setParamValue (99);
    moved->writeParamToSetup (0);
    EXPECT_EQ (commonByte (217), 99);
    EXPECT_EQ (commonByte (301), 1);
}

TEST_F (SetupAccess, SixteenBitFieldsAreWrittenWholeWhereTheReaderReadsThem)
{
    auto common16 = control (272, 0);
    // -300 is 0xfed4 in 16 bits, stored high byte first.
    common16->setParamValue (-300);
    common16->writeParamToSetup (0);
    EXPECT_EQ (commonByte (294), 0xfe);
    EXPECT_EQ (commonByte (295), 0xd4);
    // Clearing the control first means that the -300 must come from the buffer.
    common16->setParamValue (0);
    common16->readParamFromSetup (0);
    EXPECT_EQ (common16->value, -300);

    auto zone16 = control (43, 21);
    zone16->setParamValue (1234);
    zone16->writeParamToSetup (3);
    const auto zone = setup->zones[3]->getZoneData();
    ASSERT_GT (zone.getSize(), 23u);
    EXPECT_EQ ((uint8_t) zone[21], 1234 >> 8);
    EXPECT_EQ ((uint8_t) zone[22], 1234 & 0xff);
    zone16->setParamValue (0);
    zone16->readParamFromSetup (3);
    EXPECT_EQ (zone16->value, 1234);
}

TEST_F (SetupAccess, ZoneBytesAreWrittenAloneAndReadBackSigned)
{
    const auto before = setup->zones[1]->getZoneData();
    ASSERT_GT (before.getSize(), 7u);
    // Sub-index 4 lands on zone byte 5, so the bytes on either side are checked for being left
    // alone.
    auto transpose = control (43, 4, -128, 127);
    transpose->setParamValue (-5);
    transpose->writeParamToSetup (1);
    const auto after = setup->zones[1]->getZoneData();
    EXPECT_EQ ((int8_t) after[5], -5);
    EXPECT_EQ (after[4], before[4]);
    EXPECT_EQ (after[6], before[6]);
    transpose->setParamValue (0);
    transpose->readParamFromSetup (1);
    EXPECT_EQ (transpose->value, -5);
}

TEST_F (SetupAccess, TheArpeggiatorTempoWordSplitsIntoItsThreeShownParts)
{
    auto& zone0 = *setup->zones[0];
    ASSERT_TRUE (zone0.hasBlockIndex());
    // The word's place depends on the zone's block index, hence the check above.
    const int at = zone0.getBlockIndex().arpBase + 16;
    for (auto [word, whole, flag, rest] : { std::tuple{ 12050, 120, 0, 50 }, { 1500, 19, 1, 0 } })
    {
        auto data = zone0.getZoneData();
        writeField (data, at, u16Field ("", 0), word);
        zone0.setIndexedZoneData (data);
        auto a = control (4, 100), b = control (4, 101), c = control (4, 102);
        // The word was planted in zone 0 but is read with zone number 5: this group does not
        // follow the zone passed in.
        a->readParamFromSetup (5);
        b->readParamFromSetup (5);
        c->readParamFromSetup (5);
        // 12050 splits by hundreds into 120 and 50; 1500 sets the flag instead and shows 19 with
        // no rest.
        EXPECT_EQ (a->value, whole) << word;
        EXPECT_EQ (b->value, flag) << word;
        EXPECT_EQ (c->value, rest) << word;
    }
}

TEST_F (SetupAccess, UnknownGroupsShortDataAndStrayZonesChangeNothing)
{
    auto programParameter = control (2, 5, 10, 20);
    programParameter->readParamFromSetup (0);
    EXPECT_EQ (programParameter->value, 10); // 0 clamped into the range

    // Four bytes do not reach byte 21: the read gives 0, and the write must not lengthen the data.
    setup->zones[2]->setZoneData (juce::MemoryBlock (4, true));
    auto beyond = control (43, 21);
    beyond->readParamFromSetup (2);
    EXPECT_EQ (beyond->value, 0);
    beyond->setParamValue (77);
    beyond->writeParamToSetup (2);
    EXPECT_EQ (setup->zones[2]->getZoneData().getSize(), 4u);

    auto stray = control (43, 2);
    stray->setParamValue (5);
    // Zone numbers outside the setup leave the value untouched, unlike short data, which reads as
    // 0.
    stray->readParamFromSetup (16);
    stray->writeParamToSetup (-1);
    EXPECT_EQ (stray->value, 5);
}

TEST_F (SetupAccess, TheBendRangesAreSentButNeverStoredInTheZone)
{
    // The zone page shows both bend ranges and sends them, but the zone record the editor keeps
    // (and writes back to the instrument) does not take them; a stored neighbour does.
    struct Case
    {
        int subIndex;
        bool stored;
    };
    for (const auto c : { Case{ 5, false }, Case{ 95, false }, Case{ 4, true } })
    {
        SCOPED_TRACE (c.subIndex);
        for (const int zone : { 0, 2 })
        {
            const auto before = setup->zones[zone]->getZoneData();
            auto field = control (43, c.subIndex, -128, 127);
            field->readParamFromSetup (zone);
            // Picks a value other than the current one, so a write that is stored must change the
            // zone data.
            field->setParamValue (field->value == 11 ? 12 : 11);
            field->writeParamToSetup (zone);
            EXPECT_EQ (setup->zones[zone]->getZoneData() != before, c.stored) << zone;
        }
    }
}
