/*
 * Saves and loads preset banks and single presets through Plugin_File and compares the results
 * with the processor's own state. setRecord changes an arrangement in the processor, so state()
 * reflects it and serves both as the reference for a round trip and as a bank chunk without a file
 * header. The modified flag follows the bank file: a successful save clears it, while a failed
 * save or load leaves it set. Destroying a Plugin_File with changes writes the default bank, which
 * is the path the last test takes.
 */
#include <gtest/gtest.h>

#include "app/ProcessorFixture.h"
#include "format/ArrangementFormat.h"
#include "format/PresetBank.h"
#include "library/Plugin_File.h"
#include "support/FaultyFileSystem.h"

namespace
{
    class Plugin_FileTest : public ProcessorFixture
    {
    protected:
        // Keeps the processor from writing files of its own when it goes away, so the files a test
        // finds come from the Plugin_File under test.
        void SetUp() override { start().savesFilesWhenDestroyed = false; }

        juce::MemoryBlock state()
        {
            juce::MemoryBlock block;
            processor->getStateInformation (block);
            return block;
        }

        ArrangementFormat::Record named (const char* name)
        {
            // Builds a recognisable record: the 24 name bytes are blanked with spaces and the name
            // is copied over them without its terminator, so it must fit in 24 characters.
            auto record = ArrangementFormat::defaultRecord (9);
            std::fill (record.begin(), record.begin() + 24, (uint8_t) ' ');
            std::memcpy (record.data(), name, std::strlen (name));
            // A changed byte outside the name, so that comparing whole records covers more than
            // the name.
            record[150] = 0x33;
            return record;
        }

        juce::File file (const char* name) { return home.home().getChildFile (name); }
    };
} // namespace

TEST_F (Plugin_FileTest, BanksRoundTripAllSixtyFourArrangements)
{
    Plugin_File slots (*processor, {});
    slots.setRecord (7, named ("Seven"));
    const auto saved = state();
    slots.modified = true;
    ASSERT_TRUE (slots.savePresetBank (file ("a.fxb")));
    EXPECT_FALSE (slots.modified);
    EXPECT_EQ (file ("a.fxb").getSize(), 19387);

    // Overwrites the slot after saving, so the name and state checked below can only have come
    // back from the file.
    slots.setRecord (7, named ("Other"));
    ASSERT_TRUE (slots.loadPresetBank (file ("a.fxb")));
    EXPECT_EQ (state(), saved);
    EXPECT_EQ (slots.slotName (7), "Seven");
}

TEST_F (Plugin_FileTest, ABareChunkLoadsLikeABankFile)
{
    Plugin_File slots (*processor, {});
    slots.setRecord (3, named ("Bare"));
    const auto chunk = state();
    file ("bare.fxb").replaceWithData (chunk.getData(), chunk.getSize());
    slots.setRecord (3, named ("Other"));
    EXPECT_TRUE (slots.loadPresetBank (file ("bare.fxb")));
    EXPECT_EQ (slots.slotName (3), "Bare");
}

TEST_F (Plugin_FileTest, CutLateOrForeignBankFilesChangeNoArrangement)
{
    Plugin_File slots (*processor, {});
    slots.savePresetBank (file ("whole.fxb"));
    juce::MemoryBlock whole;
    file ("whole.fxb").loadFileAsData (whole);
    slots.setRecord (0, named ("Current"));
    const auto before = state();

    juce::MemoryBlock late;
    // Puts 200 zero bytes in front of what the good file holds from offset 160 on, so the same
    // content begins 40 bytes late.
    late.setSize (200, true);
    late.append (static_cast<const char*> (whole.getData()) + 160, whole.getSize() - 160);
    juce::MemoryBlock cut (whole.getData(), whole.getSize() - 1);
    juce::MemoryBlock foreign ("not a bank at all", 17);
    for (const juce::MemoryBlock* data : { &late, &cut, &foreign })
    {
        // Set again for each file, because a rejected load must not clear the unsaved mark any
        // more than it may change the state.
        slots.modified = true;
        file ("bad.fxb").replaceWithData (data->getData(), data->getSize());
        EXPECT_FALSE (slots.loadPresetBank (file ("bad.fxb")));
        EXPECT_EQ (state(), before);
        EXPECT_TRUE (slots.modified);
    }
    EXPECT_FALSE (slots.loadPresetBank (file ("missing.fxb")));
}

TEST_F (Plugin_FileTest, AFailedBankWriteKeepsTheOldFileAndTheUnsavedMark)
{
    Plugin_File slots (*processor, {});
    file ("a.fxb").replaceWithText ("old");
    slots.modified = true;
    FaultyFileSystem fs;
    // Far less than the 19387 bytes of a bank, so the write runs out of space before it is
    // complete. The old file has to survive that, which rules out writing over it in place.
    fs.spaceLeft = 1000;
    const ScopedFileSystemCalls faults (fs);
    EXPECT_FALSE (slots.savePresetBank (file ("a.fxb")));
    EXPECT_EQ (file ("a.fxb").loadFileAsString(), "old");
    EXPECT_TRUE (slots.modified);
}

TEST_F (Plugin_FileTest, PresetFilesCarryOneArrangement)
{
    Plugin_File slots (*processor, {});
    slots.setRecord (5, named ("Hip Hop"));
    ASSERT_TRUE (slots.savePresetFile (file ("p.fxp"), 5));
    EXPECT_EQ (file ("p.fxp").getSize(), 389);
    EXPECT_EQ (Plugin_File::readPresetFile (file ("p.fxp")), named ("Hip Hop"));

    juce::MemoryBlock cut;
    file ("p.fxp").loadFileAsData (cut);
    cut.setSize (cut.getSize() - 1);
    file ("cut.fxp").replaceWithData (cut.getData(), cut.getSize());
    EXPECT_FALSE (Plugin_File::readPresetFile (file ("cut.fxp")));
    // Slots count from 0 to 63, so 64 is the first one that is refused.
    EXPECT_FALSE (slots.savePresetFile (file ("q.fxp"), 64));
}

TEST_F (Plugin_FileTest, TheSlotListSavesTheDefaultBankWhenDestroyed)
{
    {
        // Leaving this block destroys the slot list, and its destructor does the saving; nothing
        // here calls a save.
        Plugin_File slots (*processor, {});
        slots.setRecord (1, named ("Kept"));
    }
    EXPECT_EQ (defaultPresetBankFile(), home.programFolder().getChildFile ("zervaPresetBank.dat"));
    ASSERT_TRUE (defaultPresetBankFile().existsAsFile());
    Plugin_File slots (*processor, {});
    slots.setRecord (1, named ("Changed"));
    EXPECT_TRUE (slots.loadPresetBank (defaultPresetBankFile()));
    EXPECT_EQ (slots.slotName (1), "Kept");
}
