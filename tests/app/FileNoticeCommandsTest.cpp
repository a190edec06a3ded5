/*
 * Checks that a file problem is reported with the right file, reason and wording. The menu tests
 * run saves and loads through the editor's file menu with scripted answers and read the problems
 * from a capture that gathers them in told. The bank test instead writes an unusable file, starts
 * the processor and reads the problems from the engine's unread list. The save and bank tests also
 * compare the file's contents before and after, since a failure must leave them as they were.
 */
#include "MainCompFixture.h"
#include "ProcessorFixture.h"

#include "app/ArrangementFile.h"
#include "library/FileMan.h"
#include "library/LibraryFileNotice.h"
#include "support/FaultyFileSystem.h"

// The arrangement file menu tells at once what it could not save or load (no control of the
// window sends the menu's command, so it runs on a headless main editor here, answered as the
// user would); the arrangement bank read at start tells what it cannot use.
namespace
{
    class ArrangementFileNotices : public MainCompFixture
    {
    protected:
        static constexpr int saveItem = 11, loadItem = 21;

        void SetUp() override
        {
            MainCompFixture::SetUp();
            makeEditor();
            drain();
            folder.createDirectory();
        }

        // Both answers are given inside the call, so a save or load needs no window to be
        // answered.
        struct PickingDialog final : FileDialog
        {
            juce::File picked;
            void chooseFile (const FileDialogRequest&, std::function<void (const juce::File&)> done) override
            {
                done (picked);
            }
            void confirmReplace (const juce::File&, std::function<void (bool)> done) override { done (true); }
        };

        void runFileMenu (int item, const juce::File& picked)
        {
            // Locals end in reverse order, so the dialog outlives the scope that put it in use.
            PickingDialog dialog;
            dialog.picked = picked;
            const FileMan::ScopedDialog answers (dialog);
            editor->menuRunner = [item] (const juce::PopupMenu&) { return item; };
            editor->fileMan.chooser = [picked] (int, int, const juce::String&) { return picked; };
            editor->handleAppBarCommand (AppBarCommand::arrangementFileMenu);
            drain();
        }

        LibraryFileNotice::ScopedCapture notices;
        const juce::File folder = home.home().getChildFile ("arrangements");
    };
} // namespace

TEST_F (ArrangementFileNotices, AFailedSaveIsToldWithTheFileAndWhy)
{
    struct Case
    {
        const char* name;
        bool previous;
    };
    // The first case has an older file to keep and the second has none, which decides the last
    // sentence of the message and whether a file may exist afterwards.
    for (const auto& c : { Case{ "kept.zervaarr", true }, Case{ "first.zervaarr", false } })
    {
        const auto file = folder.getChildFile (c.name);
        if (c.previous)
            runFileMenu (saveItem, file);
        ASSERT_TRUE (notices.told.isEmpty()) << "a save that worked says nothing";
        // For a file that does not exist this is an empty string, which the comparison after the
        // failure then expects again.
        const auto before = file.loadFileAsString();

        FaultyFileSystem fs;
        fs.spaceLeft = 0;
        {
            // The block limits the full disk to this save, so the checks below read the file
            // without it.
            const ScopedFileSystemCalls fullDisk (fs);
            runFileMenu (saveItem, file);
        }
        ASSERT_EQ (notices.told.size(), 1) << c.name;
        const auto told = notices.told.getFirst();
        EXPECT_EQ (told.kind, FileProblem::Kind::notWritten);
        EXPECT_EQ (told.file, file);
        EXPECT_EQ (told.describe(), "The file \"" + file.getFullPathName() +
                                        "\" could not be written: no space left on device." +
                                        (c.previous ? " The previous version of the file is kept." : ""));
        EXPECT_EQ (file.existsAsFile(), c.previous);
        EXPECT_EQ (file.loadFileAsString(), before);
        // The next pass starts by expecting an empty list and later counts exactly one problem.
        notices.told.clear();
    }
}

TEST_F (ArrangementFileNotices, AFileThatCannotBeLoadedIsTold)
{
    const auto tooShort = folder.getChildFile ("short.zervaarr");
    tooShort.replaceWithText ("no arrangement");
    const auto tooLarge = folder.getChildFile ("large.zervaarr");
    // One byte past the limit is enough to be refused for size.
    juce::MemoryBlock large ((size_t) ArrangementFile::readLimit + 1, true);
    tooLarge.replaceWithData (large.getData(), large.getSize());

    runFileMenu (loadItem, tooShort);
    runFileMenu (loadItem, tooLarge);
    ASSERT_EQ (notices.told.size(), 2);
    EXPECT_EQ (notices.told[0].describe(), "The file \"" + tooShort.getFullPathName() +
                                               "\" could not be loaded: it holds no whole arrangement. Nothing "
                                               "was taken from it.");
    EXPECT_EQ (notices.told[1].file, tooLarge);
    EXPECT_TRUE (notices.told[1].reason.contains ("far more than")) << notices.told[1].reason;
}

//==============================================================================
using ArrangementBankAtStart = ProcessorFixture;

TEST_F (ArrangementBankAtStart, AFileItCannotUseIsToldAndKept)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
        const char* reason;
    };
    const Case cases[] = {
        { "without its tag", juce::MemoryBlock (19227, true), "it holds no arrangement bank" },
        { "over the read limit", juce::MemoryBlock (2 * 1024 * 1024, true), "far more than" },
    };
    for (const auto& c : cases)
    {
        // The bank is read as the processor starts, so the file has to be in place before start().
        ASSERT_TRUE (arrangementBankDataFile().replaceWithData (c.bytes.getData(), c.bytes.getSize()));
        start();
        const auto unread = engine().getFileProblems().unread();
        ASSERT_EQ (unread.size(), 1) << c.name;
        EXPECT_EQ (unread[0].file, arrangementBankDataFile());
        EXPECT_TRUE (unread[0].reason.contains (c.reason)) << unread[0].reason;
        EXPECT_EQ (engine().plugBank.arrangementName (0).trimEnd(), "EDM") << "the defaults stand in";
        // Ending the processor first lets the comparison also catch a write made while it closes
        // down.
        processor = nullptr;
        juce::MemoryBlock after;
        arrangementBankDataFile().loadFileAsData (after);
        EXPECT_EQ (after, c.bytes) << c.name;
    }
}
