/*
 * Runs the engine through whole sessions on a temporary home folder and checks where each bank's
 * bytes come from and where they end up. A bank is taken from the user's file when that holds a
 * usable bank, and from the factory image otherwise. Tests plant files, start the engine, look at
 * or change its banks, and in some cases save and then read the files or start again. Saving is an
 * explicit call made before the engine goes, and the home folder carries the result to the next
 * start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "midi/MidiCntrState.h"
#include "model/FactoryImages.h"
#include "model/FileLocations.h"
#include "model/UserBankFiles.h"
#include "support/BankImageBuilder.h"
#include "support/TempHome.h"
#include "support/ThreadWithDeadline.h"

namespace
{
    // A missing file gives an empty block, just as an empty file does, so tests that must tell the
    // two apart check for the file itself.
    juce::MemoryBlock fileBytes (const juce::File& f)
    {
        juce::MemoryBlock block;
        f.loadFileAsData (block);
        return block;
    }

    // Tests plant files before the first start, when the program folder does not exist yet.
    void writeBytes (const juce::File& f, const juce::MemoryBlock& block)
    {
        f.getParentDirectory().createDirectory();
        f.replaceWithData (block.getData(), block.getSize());
    }

    // strlen leaves out the closing zero, so "not a bank at all" gives 17 bytes.
    juce::MemoryBlock text (const char* t) { return juce::MemoryBlock (t, std::strlen (t)); }
} // namespace

class BankFiles : public ::testing::Test
{
protected:
    // A run of the program: start, then close, as the application does.
    std::unique_ptr<MidiCntrState> start()
    {
        // Closing is the caller's part: it calls saveFilesAtShutdown where the test is about what
        // gets saved, then lets the engine go.
        auto engine = std::make_unique<MidiCntrState>();
        engine->initialise();
        return engine;
    }

    // One home for the whole test, so a second start finds the files the first one left.
    TempHome home;
};

TEST_F (BankFiles, AFirstRunLeavesTheProgramFolderComplete)
{
    ASSERT_FALSE (programFolder().exists());
    {
        auto engine = start();
        EXPECT_EQ (engine->qor.programBank->store.getImageSize(), 5806078u);
        EXPECT_EQ (engine->qor.songs.store.getImageSize(), 0u) << "songs are never loaded";
        engine->saveFilesAtShutdown();
    }

    // Checked in both directions: an entry marked as written must have its file, and an entry not
    // marked must have none.
    for (const auto& entry : UserBankFiles::entries())
        EXPECT_EQ (entry.location().existsAsFile(), entry.writtenAtShutdown) << entry.location().getFileName();

    EXPECT_EQ (fileBytes (programDataFile()), FactoryImages::image (138));
    EXPECT_EQ (fileBytes (setupDataFile()).getSize(), 18286018u);
    // getSize() is also 0 for a missing file; whether these two exist is settled by the loop
    // above.
    EXPECT_EQ (songDataFile().getSize(), 0);
    EXPECT_EQ (algDataFile().getSize(), 0);

    // 55 entries from the file plus the 32 appended at start, with the start-up fixes.
    auto settingsText = settingsFile().loadFileAsString();
    // Each entry opens with ^| and removing that mark shortens the text by two characters, so 87
    // entries make a difference of 174.
    EXPECT_EQ (settingsText.length() - settingsText.replace ("^|", "").length(), 87 * 2);
    EXPECT_TRUE (settingsText.contains ("^|333|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|402|^^|0|^"));
}

TEST_F (BankFiles, UserFilesWinOverTheFactoryImagesWhenTheyHoldBytes)
{
    // An empty file, not a missing one: writing no bytes with replaceWithData deletes the file.
    programDataFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (programDataFile().create().wasOk());
    ASSERT_TRUE (programDataFile().existsAsFile());
    ASSERT_EQ (programDataFile().getSize(), 0);                // empty: factory programs
    writeBytes (keyMapDataFile(), text ("not a bank at all")); // no bank: factory key maps, the file kept
    setupDataFile().createDirectory();                         // a directory: factory setups
    const auto arps = BankImageBuilder (168).namedObject (1, "Mine", 100).emptySlots (2, 3).build();
    writeBytes (arpDataFile(), arps);
    const auto songs = BankImageBuilder (112).namedObject (1, "Song", 4000).build();
    writeBytes (songDataFile(), songs);

    {
        auto engine = start();
        EXPECT_EQ (engine->qor.programBank->store.listIds (4, 0).size(), 1524);
        EXPECT_EQ (engine->qor.keyMaps.store.listIds (4, 0).size(), 919);
        EXPECT_FALSE (engine->getFileProblems().mayWrite (keyMapDataFile())) << "told, and never written";
        EXPECT_EQ (engine->qor.setupBank->store.listIds (4, 0).size(), 825);
        EXPECT_EQ (engine->qor.arpPresets.store.objectName (1), "Mine                ");
        engine->saveFilesAtShutdown();
    }

    // The empty file held nothing to lose, so the save fills it with the factory bank, while the
    // file of foreign text stays as it was.
    EXPECT_EQ (fileBytes (programDataFile()), FactoryImages::image (138));
    EXPECT_EQ (fileBytes (keyMapDataFile()), text ("not a bank at all"));
    EXPECT_TRUE (setupDataFile().isDirectory());
    EXPECT_EQ (fileBytes (arpDataFile()), arps) << "the arpeggiator bank is read but never written";
    EXPECT_EQ (fileBytes (songDataFile()), songs) << "a bank the program never loads keeps the user's file";
}

// The start leaves the setup bank to be read while the first screen is built: whichever use
// comes first, on whichever thread, finds the user's bank read and its setup 1 in the edit buffer.
TEST_F (BankFiles, TheSetupBankHasArrivedAtItsFirstUse)
{
    // Parsed on its own, outside the engines under test, so taking a record here is not a first
    // use of their setup bank.
    ObjSetupBankClass factory;
    factory.store.parseImage (155, FactoryImages::image (155), findBankFormat (155)->maximumId);
    // The factory's setup 7 becomes the user's setup 1, so a start that fell back on the factory
    // bank would give the factory's own setup 1 instead.
    const auto userSetupOne = factory.store.extractObject (7);
    writeBytes (setupDataFile(), BankImageBuilder (155).object (1, userSetupOne).object (2, userSetupOne).build());

    struct Case
    {
        const char* firstUse;
        std::function<void (QorClass&)> use;
    };
    const Case cases[] = {
        { "the edit buffer", [] (QorClass& q) { q.setupEditBuffer->getSetupData(); } },
        { "the bank", [] (QorClass& q) { q.setupBank->setupName (2); } },
        { "the edit buffer from another thread",
          [] (QorClass& q)
          {
              // Should the bank's arrival block this thread for good, the deadline turns a hang
              // into a failure. ASSERT_TRUE leaves only this lambda, so the checks in the loop
              // still run.
              ThreadWithDeadline use ([&q] { q.setupEditBuffer->getSetupData(); });
              ASSERT_TRUE (use.endsWithin()) << "the bank's first use on another thread never returned";
          } },
        { "the bank by its type", [] (QorClass& q) { q.bankFor (155); } },
    };
    for (const auto& c : cases)
    {
        // A bank has its first use once per engine, so each case starts its own.
        auto engine = start();
        c.use (engine->qor);
        EXPECT_EQ (engine->qor.setupBank->store.extractObject (1), userSetupOne) << c.firstUse;
        EXPECT_EQ (engine->qor.setupEditBuffer->getSetupData(), userSetupOne) << c.firstUse;
        // Reading the user's bank in late must not count as an edit of it.
        EXPECT_FALSE (engine->qor.setupBank->store.isChanged()) << c.firstUse;
    }
}

TEST_F (BankFiles, AReceivedProgramSurvivesTheNextStart)
{
    const auto received = BankImageBuilder::namedRecord ("Received Program", 2000, 0x22);
    {
        auto engine = start();
        auto& store = engine->qor.programBank->store;
        // The slot must be free for the size check at the end: nothing is replaced, so the image
        // grows by the record's full 2000 bytes.
        ASSERT_EQ (store.objectSize (5000), 0) << "an empty slot of the factory image";
        store.replaceObject (5000, received);
        store.replaceObject (8193, received); // beyond the image's last id: dropped
        // Names come back at their full 20 characters, here 16 and four spaces.
        EXPECT_EQ (engine->qor.programBank->programName (5000), "Received Program    ");
        engine->saveFilesAtShutdown();
    }

    auto engine = start();
    EXPECT_EQ (engine->qor.programBank->store.extractObject (5000), received);
    // One record was added, giving 5808078 bytes; had the one for 8193 been kept too, the image
    // would be larger still.
    EXPECT_EQ (engine->qor.programBank->store.getImageSize(), 5806078u + 2000u);
}

TEST_F (BankFiles, ProgramAndSetupNamesUseTheRawSpan)
{
    auto engine = start();
    EXPECT_FALSE (engine->qor.programBank->programName (1).isEmpty());
    EXPECT_FALSE (engine->qor.setupBank->setupName (1).isEmpty());
    // An id without a record and an id past the end both give an empty string, so a caller can ask
    // for a name without checking the range first.
    EXPECT_EQ (engine->qor.programBank->programName (4000), "") << "an empty slot has no name";
    EXPECT_EQ (engine->qor.programBank->programName (9000), "") << "beyond the bank";
}
