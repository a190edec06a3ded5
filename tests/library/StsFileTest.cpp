/*
 * Exercises the library list both as a store of named entries and as a list of rows. Entries hold
 * a name and a payload, rows refer to entries through entryOfRow, and the selection is kept once
 * as a row and once as an entry. The tests fill the list from the built-in library or with
 * addEntry, then write, load or edit it and check the entries, the selection and the modified flag
 * together. The flag must survive every operation that fails or takes nothing, since it is what
 * marks unsaved work.
 */
#include <gtest/gtest.h>

#include "format/ArrangementFormat.h"
#include "format/ArrangementLibrary.h"
#include "library/FileMan.h"
#include "library/StsFile.h"
#include "support/FaultyFileSystem.h"
#include "support/TempHome.h"

namespace
{
    juce::MemoryBlock blockOf (const std::vector<uint8_t>& bytes) { return { bytes.data(), bytes.size() }; }

    juce::MemoryBlock chunkOf (int n)
    {
        // Each default record gives its own chunk, so a payload can be traced back to its number;
        // in the built-in library entry 1 carries chunkOf (1).
        return blockOf (ArrangementFormat::writeSettingsChunk (ArrangementFormat::defaultRecord (n)));
    }

    struct AnsweringDialog final : public FileDialog
    {
        juce::File answer;
        // Answers before the call returns, so a test can check the result on the next line without
        // running a message loop.
        void chooseFile (const FileDialogRequest&, std::function<void (const juce::File&)> done) override
        {
            done (answer);
        }
        void confirmReplace (const juce::File&, std::function<void (bool)> done) override { done (true); }
    };

    class StsFileTest : public ::testing::Test
    {
    protected:
        // The order of these members matters: the library path is taken from the home, and the
        // list is built from that path.
        TempHome home;
        juce::File libraryFile = home.home().getChildFile ("Lib.zervaarrlib");
        StsFile list{ libraryFile.getFullPathName() };

        juce::StringArray names() const
        {
            juce::StringArray result;
            // Goes through the rows and not straight through the entries, so a stale or wrong row
            // mapping shows up in the names.
            for (int row = 0; row < list.getNumRows(); ++row)
                result.add (entryName (*list.getEntry (list.entryOfRow (row))));
            return result;
        }

        void fillWithDefaults()
        {
            list.parseLibraryData (blockOf (ArrangementLibrary::defaultLibrary()));
            // Rebuilding after the parse gives the new entries their rows, which names() and
            // getNumRows() depend on.
            list.rebuildRows();
        }
    };
} // namespace

TEST_F (StsFileTest, AddedEntriesGetARowAndMarkTheListChanged)
{
    list.selectedRow = 0;
    list.addEntry ("EDM", chunkOf (0));
    EXPECT_TRUE (list.modified);
    EXPECT_EQ (list.getNumRows(), 1);
    EXPECT_EQ (list.selectedRow, 0);
    ASSERT_EQ (list.getEntry (0)->getSize(), 629u);
    // The payload comes back without the name that is stored with it in the entry.
    EXPECT_EQ (entryPayload (*list.getEntry (0)), chunkOf (0));
}

TEST_F (StsFileTest, WrittenLibrariesReadBackExactly)
{
    fillWithDefaults();
    ASSERT_TRUE (list.writeLibraryFile (libraryFile));
    EXPECT_FALSE (list.modified);
    juce::MemoryBlock written;
    libraryFile.loadFileAsData (written);
    // Parsing and writing are exact inverses here: the file is byte for byte the library that was
    // parsed.
    EXPECT_EQ (written, blockOf (ArrangementLibrary::defaultLibrary()));

    StsFile other ("");
    ASSERT_TRUE (other.loadLibraryFile (libraryFile));
    EXPECT_EQ (other.getNumEntries(), 3);
    EXPECT_EQ (entryName (*other.getEntry (1)), "Hip Hop");
}

TEST_F (StsFileTest, AnEmptyListLeavesAnExistingFileAlone)
{
    libraryFile.replaceWithText ("old library");
    list.modified = true;
    // An empty list is refused as a write, so it cannot wipe out a library that is already on
    // disk.
    EXPECT_FALSE (list.writeLibraryFile (libraryFile));
    EXPECT_EQ (libraryFile.loadFileAsString(), "old library");
    EXPECT_TRUE (list.modified);
}

TEST_F (StsFileTest, AFailedWriteKeepsTheOldFileAndTheUnsavedMark)
{
    libraryFile.replaceWithText ("old library");
    fillWithDefaults();
    FaultyFileSystem fs;
    // Too little for the three entries, as a single one already takes 629 bytes.
    fs.spaceLeft = 100;
    const ScopedFileSystemCalls faults (fs);
    EXPECT_FALSE (list.writeLibraryFile (libraryFile));
    EXPECT_EQ (libraryFile.loadFileAsString(), "old library");
    EXPECT_TRUE (list.modified);
}

TEST_F (StsFileTest, LoadsThatTakeNothingKeepTheEntriesAndTheUnsavedMark)
{
    fillWithDefaults();
    list.addEntry ("Mine", chunkOf (3));
    const auto shortFile = home.home().getChildFile ("short.zervaarrlib");
    // Eleven bytes, too short to hold an entry.
    shortFile.replaceWithData ("01234567890", 11);

    EXPECT_FALSE (list.loadLibraryFile (home.home().getChildFile ("missing.zervaarrlib")));
    EXPECT_FALSE (list.loadLibraryFile (home.home()));
    // The result is true because the file could be read, not because entries were taken from it;
    // the four entries and the unsaved mark stay as they were.
    EXPECT_TRUE (list.loadLibraryFile (shortFile));
    EXPECT_EQ (list.getNumEntries(), 4);
    EXPECT_TRUE (list.modified);
}

TEST_F (StsFileTest, ALoadClearsTheSelectionItDidNotMake)
{
    fillWithDefaults();
    list.selectedRow = 2;
    list.selectedEntry = 2;
    // Also clears the modified flag, so the load that follows starts from a saved list.
    list.writeLibraryFile (libraryFile);
    ASSERT_TRUE (list.loadLibraryFile (libraryFile));
    EXPECT_EQ (list.selectedRow, -1);
    EXPECT_EQ (list.selectedEntry, -1);
    EXPECT_FALSE (list.modified);
}

TEST_F (StsFileTest, RebuildingRowsKeepsTheSelectedEntryIndex)
{
    fillWithDefaults();
    list.selectedRow = 1;
    list.selectedEntry = 1;
    list.firstVisibleRow = 2;
    // Rows are positions on screen, so the selected row and the scroll position are reset, while
    // the selected entry names the data itself and is kept.
    list.rebuildRows();
    EXPECT_EQ (list.selectedRow, -1);
    EXPECT_EQ (list.selectedEntry, 1);
    EXPECT_EQ (list.firstVisibleRow, 0);
    EXPECT_EQ (names(), juce::StringArray ({ "EDM", "Hip Hop", "Rock" }));
}

TEST_F (StsFileTest, RenameKeepsThePayloadAndDeleteRemovesTheEntry)
{
    fillWithDefaults();
    list.renameEntry (1, "Trap");
    EXPECT_EQ (entryPayload (*list.getEntry (1)), chunkOf (1));
    // The entries behind the deleted one move up, so "Trap" goes from index 1 to index 0.
    list.deleteEntry (0);
    EXPECT_EQ (names(), juce::StringArray ({ "Trap", "Rock" }));
    list.clearEntries();
    EXPECT_EQ (list.getNumRows(), 0);
    EXPECT_TRUE (list.modified);
}

TEST_F (StsFileTest, TheLoadAndSaveCommandsGoThroughTheFileDialog)
{
    AnsweringDialog dialog;
    const FileMan::ScopedDialog useDialog (dialog);
    fillWithDefaults();
    // The chosen name has no extension on purpose; the save command adds the library's own.
    dialog.answer = home.home().getChildFile ("saved");
    list.saveLibraryFile();
    const auto saved = home.home().getChildFile ("saved.zervaarrlib");
    ASSERT_TRUE (saved.existsAsFile());

    StsFile other (libraryFile.getFullPathName());
    dialog.answer = saved;
    other.openLibraryFile();
    EXPECT_EQ (other.getNumEntries(), 3);
    // Opening another library replaces the entries but not the path the list was built with, so
    // the two must not be taken for the same thing.
    EXPECT_EQ (other.libraryPath, libraryFile.getFullPathName());
}

TEST_F (StsFileTest, TheWheelScrollsWholeRowsWithinTheList)
{
    for (int i = 0; i < 10; ++i)
        list.addEntry ("Entry " + juce::String (i), chunkOf (0));
    // Four of the ten rows fit, so the first visible row can be at most 10 - 4 = 6.
    list.setSize (334, 4 * StsFile::rowHeight);
    juce::MouseWheelDetails down{};
    down.deltaY = -1.0f;
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                  0.0f, &list, &list, juce::Time(), {}, juce::Time(), 1, false);
    // More turns than there are rows to scroll, to show that the list stops at row 6 and that no
    // surplus is stored: one turn back gives row 5 at once.
    for (int i = 0; i < 20; ++i)
        list.mouseWheelMove (event, down);
    EXPECT_EQ (list.firstVisibleRow, 6);
    juce::MouseWheelDetails up = down;
    up.deltaY = 1.0f;
    list.mouseWheelMove (event, up);
    EXPECT_EQ (list.firstVisibleRow, 5);
}
