/*
 * Checks how effect-chain records are decoded and how chains are sorted into effect families.
 * decodeFxChainRecord works on one record and returns its result, while ObjFXChainClass keeps the
 * latest decoded chain in its members and builds the family lists from its whole store. In the
 * records used here a signed count sits at byte 379, the list starts at 380 + 4 * (count - 1), and
 * an effect takes 8 bytes plus 2 for each parameter. Small built banks cover the edge cases, then
 * the factory bank confirms the same layout on real data.
 */
#include <gtest/gtest.h>

#include "model/ObjFXChainClass.h"
#include "support/BankImageBuilder.h"
#include "support/FactoryModel.h"
#include "support/FxChainRecords.h"

namespace
{
    using EffectDef = FxChainRecords::Effect;

    juce::MemoryBlock chainRecord (const std::vector<EffectDef>& effects) { return FxChainRecords::chain (effects); }

    juce::MemoryBlock bytesOf (std::vector<uint8_t> bytes) { return juce::MemoryBlock (bytes.data(), bytes.size()); }

    class ChainBank : public ::testing::Test
    {
    protected:
        // The number given to parseImage is the one the builder was created with, here 156 on both
        // sides.
        void load (BankImageBuilder& builder) { bank.store.parseImage (156, builder.build(), 8192); }

        // Finds a family by its displayed name, so the tests don't depend on the order of
        // families. An unknown name is reported with ADD_FAILURE, because FAIL can't be used in a
        // function that returns a value.
        juce::Array<int> family (const char* name) const
        {
            for (int f = 0; f < FxEffectCodes::familyCount; ++f)
                if (juce::String (FxEffectCodes::familyName (f)) == name)
                    return bank.familyLists[f];
            ADD_FAILURE() << name;
            return {};
        }

        ObjFXChainClass bank;
    };
} // namespace

//==============================================================================
TEST (FxChainDecoding, RecordCases)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock record;
        bool hasList;
        int count;
        int listEnd;
    };
    auto noCount = chainRecord ({});
    // Worked ends: 13 parameters give 8 + 26 = 34 bytes from 380. Three effects start at 380 + 4 *
    // 2 = 388 and take 10, 8 and 12 bytes. Without effects the end stays at 380, and without a
    // list both numbers are 0.
    const Case cases[] = {
        { "one effect with 13 parameters", chainRecord ({ { 4, 13 } }), true, 1, 380 + 34 },
        { "three effects", chainRecord ({ { 150, 1 }, { 275, 0 }, { 290, 2 } }), true, 3, 388 + 10 + 8 + 12 },
        { "no effects", noCount, true, 0, 380 },
        { "20 bytes", bytesOf (std::vector<uint8_t> (20, 0)), false, 0, 0 },
        { "no marker in the first 40 positions", bytesOf (std::vector<uint8_t> (500, 20)), false, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto decoded = decodeFxChainRecord (ByteView::of (c.record), (int) c.record.getSize());
        EXPECT_EQ (decoded.hasList, c.hasList) << c.name;
        EXPECT_EQ (decoded.count, c.count) << c.name;
        EXPECT_EQ (decoded.listEnd, c.listEnd) << c.name;
    }
}

TEST (FxChainDecoding, ANegativeCountReadsNoEffectAndACountPastTheDataReadsZeros)
{
    auto record = chainRecord ({ { 4, 0 } });
    // The count is read as a signed byte, so 0xF0 means 240 - 256 = -16. The raw number is
    // reported, but no effect is read.
    record[379] = (char) 0xF0;
    auto decoded = decodeFxChainRecord (ByteView::of (record), (int) record.getSize());
    EXPECT_EQ (decoded.count, -16);
    EXPECT_TRUE (decoded.effects.empty());
    EXPECT_EQ (decoded.listEnd, 380);

    // 127 is the largest signed count. The effects are still all created, and those beyond the
    // record read as zeros: preset 0 with no parameters, so a length of 8.
    record[379] = 127;
    decoded = decodeFxChainRecord (ByteView::of (record), (int) record.getSize());
    ASSERT_EQ (decoded.effects.size(), 127u);
    EXPECT_EQ (decoded.effects.back().presetId, 0);
    EXPECT_EQ (decoded.effects.back().length, 8);
}

TEST_F (ChainBank, DecodeKeepsEntriesBeyondTheCount)
{
    BankImageBuilder builder (156);
    builder.object (1, chainRecord ({ { 150, 1 }, { 275, 0 }, { 290, 2 } })).object (2, chainRecord ({ { 4, 13 } }));
    // Forty equal bytes make an object that exists but has no list, which is treated below like an
    // id that isn't in the bank.
    builder.object (3, bytesOf (std::vector<uint8_t> (40, 0x11)));
    load (builder);

    bank.decodeChain (1);
    // The arrays have 32 places whatever the count is, so a reader must stop at effectCount.
    ASSERT_EQ (bank.presetIds.size(), 32);
    EXPECT_EQ (bank.effectCount, 3);
    EXPECT_EQ (bank.presetIds[2], 290);

    // Decoding one effect overwrites entry 0 only; entry 2 still holds 290 from chain 1.
    bank.decodeChain (2);
    EXPECT_EQ (bank.effectCount, 1);
    EXPECT_EQ (bank.presetIds[0], 4);
    EXPECT_EQ (bank.effectLengths[0], 34);
    EXPECT_EQ (bank.presetIds[2], 290) << "left from the chain before";
    EXPECT_EQ (bank.listEnd, 414);

    // A failed decode resets the count and the end, so entries left in the arrays aren't taken for
    // this chain's.
    for (const int missing : { 3, 4, 9999, -1 })
    {
        bank.decodeChain (missing);
        EXPECT_EQ (bank.effectCount, 0) << missing;
        EXPECT_EQ (bank.listEnd, 0) << missing;
    }
}

TEST_F (ChainBank, CategoryIndexCountsEachEffectOfAFamily)
{
    BankImageBuilder builder (156);
    // Chain 2 has two effects but fills three places, one in Chorus and two in Delay, so an effect
    // can yield more than one entry. Chains 4, 5, 6 and 8150 appear in none of the lists checked
    // below.
    builder.object (1, chainRecord ({ { 100 }, { 4 } }))
        .object (2, chainRecord ({ { 400 }, { 450 } }))
        .object (3, chainRecord ({ { 150 }, { 275 }, { 290 } }))
        .object (4, chainRecord ({ { 0 } }))
        .object (5, chainRecord ({ { 53 } }))
        .object (6, chainRecord ({ { 1501 }, { 60000 } }))
        .object (8150, chainRecord ({ { 1 } }));
    load (builder);

    bank.buildCategoryIndex();
    EXPECT_EQ (bank.effectCodes.getSize(), 6004u);
    // A list holds chain ids in ascending order and repeats an id for each matching effect:
    // presets 100 and 4 both put chain 1 here.
    EXPECT_EQ (family ("Reverb"), juce::Array<int> ({ 1, 1 }));
    EXPECT_EQ (family ("Chorus"), juce::Array<int> ({ 2 }));
    EXPECT_EQ (family ("Delay"), juce::Array<int> ({ 2, 2, 3 }));
    EXPECT_EQ (family ("Flanger"), juce::Array<int>());
    EXPECT_EQ (family ("Panner"), juce::Array<int> ({ 3 }));
    EXPECT_EQ (family ("Organ"), juce::Array<int> ({ 3 }));
    EXPECT_TRUE (family ("Echo").isEmpty());
    EXPECT_TRUE (family ("Drums").isEmpty());

    // A chain received into the bank joins its family at the next build.
    bank.store.replaceObject (4, chainRecord ({ { 4 } }));
    bank.buildCategoryIndex();
    EXPECT_EQ (family ("Reverb"), juce::Array<int> ({ 1, 1, 4 }));

    // A bank loaded in its place leaves none of the old chains behind.
    BankImageBuilder other (156);
    other.object (9, chainRecord ({ { 400 } }));
    load (other);
    bank.buildCategoryIndex();
    EXPECT_TRUE (family ("Reverb").isEmpty());
    EXPECT_EQ (family ("Chorus"), juce::Array<int> ({ 9 }));
}

//==============================================================================
TEST (FactoryFxChains, FirstTwoChainsDecodeAsTheInstrumentsDo)
{
    auto& bank = *FactoryModel::get().fxChainBank;
    // decodeChain writes into members of the shared bank, so the lock is held until the last of
    // them has been read.
    const juce::ScopedLock sl (bank.decodeLock);

    bank.decodeChain (1);
    EXPECT_EQ (bank.effectCount, 1);
    EXPECT_EQ (bank.effectStarts[0], 380);
    EXPECT_EQ (bank.presetIds[0], 4);
    EXPECT_EQ (bank.effectLengths[0], 34);
    EXPECT_EQ (bank.listEnd, 414);

    bank.decodeChain (2);
    EXPECT_EQ (bank.effectCount, 1);
    EXPECT_EQ (bank.effectStarts[0], 380);
    EXPECT_EQ (bank.presetIds[0], 6);
    // 78 bytes are 8 + 2 * 35, so this effect has 35 parameters and the list ends at 380 + 78 =
    // 458.
    EXPECT_EQ (bank.effectLengths[0], 78);
    EXPECT_EQ (bank.listEnd, 458);
}

TEST (FactoryFxChains, EveryChainDecodes)
{
    auto& bank = *FactoryModel::get().fxChainBank;
    int chains = 0;
    for (int id = 1; id <= 4085; ++id)
    {
        const int size = bank.store.objectSize (id);
        // 20 bytes are too short to hold a list, as in the record cases above.
        if (size < 21)
            continue;
        ++chains;
        const auto record = bank.store.extractObject (id);
        const auto decoded = decodeFxChainRecord (ByteView::of (record), size);
        ASSERT_TRUE (decoded.hasList) << id;
        ASSERT_TRUE (decoded.count >= 1 && decoded.count <= 8) << id;
        // Three effects, for instance, put the start at 370 + 10 + 8 = 388.
        EXPECT_EQ (decoded.listStart, 370 + 10 + 4 * (decoded.count - 1)) << id;
        EXPECT_LE (decoded.listEnd, size) << id;
        for (const auto& effect : decoded.effects)
            EXPECT_LE (effect.presetId, 1500) << id;
    }
    // The exact total keeps the loop from passing by skipping records.
    EXPECT_EQ (chains, 2797);

    bank.buildCategoryIndex();
    int listed = 0;
    for (const auto& list : bank.familyLists)
        listed += list.size();
    EXPECT_GT (listed, 0);
    EXPECT_TRUE (bank.familyLists[8].isEmpty()) << "Echo";
    EXPECT_TRUE (bank.familyLists[13].isEmpty()) << "Drums";
}
