/*
 * Puts pipes, stray folders and failing disk calls in the way of the file code and checks what it
 * refuses, removes and reports. The fixture supplies a temporary home with the program folder
 * already made, and the tests place their obstacles there. Failures are expected as plain reason
 * texts, either returned directly or gathered in a FileProblems list.
 */
#include <functional>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/FileLocations.h"
#include "model/FileProblems.h"
#include "model/SafeFiles.h"
#include "support/FaultyFileSystem.h"
#include "support/TempHome.h"

// Whatever stands where the program reads or cleans up, nothing opens in a way that waits, and
// the cleanup knows every file the program writes.
namespace
{
    class FilesThatBlock : public ::testing::Test
    {
    protected:
        // The home member exists before SetUp runs, so the folder is made inside it; mkfifo would
        // fail without that folder.
        void SetUp() override { ASSERT_TRUE (programFolder().createDirectory()); }

        static void makePipe (const juce::File& where)
        {
            ASSERT_EQ (::mkfifo (where.getFullPathName().toRawUTF8(), 0644), 0) << where.getFullPathName();
        }

        static bool isPipe (const juce::File& f)
        {
            // lstat looks at the entry without opening it or following a link. Opening a pipe to
            // read would wait until some other process opened it to write.
            struct stat info = {};
            return ::lstat (f.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode);
        }

        TempHome home;
    };
} // namespace

TEST_F (FilesThatBlock, APipeWhereAFileBelongsIsRefusedUnopened)
{
    const auto pipe = programFolderFile ("Lib.zervaarrlib");
    makePipe (pipe);
    const auto read = readWholeFile (pipe, smallFileLimit);
    EXPECT_EQ (read.status, FileReadStatus::unreadable);
    EXPECT_EQ (read.error, "it is not an ordinary file");
    EXPECT_FALSE (replaceFileContent (pipe, "x", 1).ok);
    EXPECT_TRUE (isPipe (pipe));
}

TEST_F (FilesThatBlock, TheCleanupKnowsEveryFileTheProgramWritesAndLeavesPipesAlone)
{
    // Each name is a stem, "_temp", some hex digits and an extension. The digits vary from three
    // to eight, so the cleanup cannot count on a fixed length.
    const juce::StringArray leftovers = { "Lib_temp1a2b3c4d.zervaarrlib", "zervaPresetBank_temp00c0ffee.dat",
                                          "preset bank_temp5eed.zervaarrbank", "Favorites_tempabc.dat" };
    for (const auto& name : leftovers)
        ASSERT_TRUE (programFolderFile (name).replaceWithText ("left over"));
    // This name fits the temporary pattern too, so only the kind of entry spares it: it stays on
    // disk, is left out of the returned count and is reported instead.
    const auto pipe = programFolderFile ("marvolenipzerva_temp0badf00d.dat");
    makePipe (pipe);

    FileProblems problems;
    EXPECT_EQ (removeLeftoverTemporaryFiles (programFolder(), programFileNames(), &problems), leftovers.size());
    for (const auto& name : leftovers)
        EXPECT_FALSE (programFolderFile (name).exists()) << name;
    EXPECT_TRUE (isPipe (pipe));
    ASSERT_EQ (problems.unread().size(), 1);
    EXPECT_EQ (problems.unread()[0].file, pipe);
    EXPECT_EQ (problems.unread()[0].reason, "it is not an ordinary file");
}

TEST_F (FilesThatBlock, AFolderThatTakesNoFileIsFoundBeforeAnythingIsSaved)
{
    // An empty text means that the folder can be written, which shows that the failures below come
    // from the faults alone.
    EXPECT_EQ (folderWriteProblem (programFolder(), settingsFile()), "");
    struct Case
    {
        const char* name;
        std::function<void (FaultyFileSystem&)> fault;
        const char* told;
    };
    const Case cases[] = {
        { "a read-only folder", [] (FaultyFileSystem& fs) { fs.createError = EACCES; }, "permission denied" },
        // An empty file needs no room: only real bytes show a full disk.
        { "a full disk", [] (FaultyFileSystem& fs) { fs.spaceLeft = 0; }, "no space left on device" },
        { "a disk that fails to sync", [] (FaultyFileSystem& fs) { fs.syncError = EIO; }, "input/output error" },
    };
    for (const auto& c : cases)
    {
        // Every case gets a new faulty system, set up before it is installed. The scope ends with
        // the iteration, so faults do not add up and the checks after the loop meet the real calls
        // again.
        FaultyFileSystem faulty;
        c.fault (faulty);
        const ScopedFileSystemCalls faults (faulty);
        EXPECT_EQ (folderWriteProblem (programFolder(), settingsFile()), c.told) << c.name;
    }
    const auto aFileInTheWay = home.home().getChildFile ("blocked");
    ASSERT_TRUE (aFileInTheWay.replaceWithText ("a file where a folder belongs"));
    EXPECT_EQ (folderWriteProblem (aFileInTheWay.getChildFile ("Draxon Zerva"), settingsFile()),
               "it could not be created");
    EXPECT_EQ (programFolder().getNumberOfChildFiles (juce::File::findFiles), 0) << "the probe leaves nothing";
}

TEST_F (FilesThatBlock, AFirstSaveThatFailsSaysNothingOfAPreviousVersion)
{
    FileProblems problems;
    problems.fileNotWritten (settingsFile(), "no space left on device");
    // The file appears between two otherwise equal reports. Both are described only after that, so
    // the first can stay silent about a previous version only if its existence was noted when the
    // failure was reported.
    ASSERT_TRUE (settingsFile().replaceWithText ("before"));
    problems.fileNotWritten (settingsFile(), "no space left on device");
    const auto told = problems.all();
    ASSERT_EQ (told.size(), 2);
    EXPECT_FALSE (told[0].describe().contains ("previous version")) << told[0].describe();
    EXPECT_TRUE (told[1].describe().contains ("The previous version of the file is kept.")) << told[1].describe();
}
