#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#include "midi/MidiCntrState.h"
#include "model/FileLocations.h"
#include "model/SettingsFile.h"
#include "model/UserBankFiles.h"
#include "support/BankImageBuilder.h"
#include "support/FaultyFileSystem.h"
#include "support/TempHome.h"

namespace
{
    juce::MemoryBlock bytesOf (const juce::File& f)
    {
        juce::MemoryBlock block;
        f.loadFileAsData (block);
        return block;
    }

    int permissions (const juce::File& f)
    {
        struct stat info = {};
        ::stat (f.getFullPathName().toRawUTF8(), &info);
        return (int) (info.st_mode & 07777);
    }

    const juce::Time longAgo (2001, 0, 1, 12, 0);

    // What the test compares of a file: bytes for small ones, size and time for huge ones.
    struct Snapshot
    {
        juce::int64 size;
        juce::Time modified;
        juce::MemoryBlock bytes;

        explicit Snapshot (const juce::File& f)
            : size (f.getSize())
            , modified (f.getLastModificationTime())
            , bytes (size < (1 << 26) ? bytesOf (f) : juce::MemoryBlock())
        {
        }

        bool operator== (const Snapshot& o) const
        {
            // Two empty blocks are compared by hand: JUCE would pass a null pointer to memcmp.
            return size == o.size && modified == o.modified &&
                   ((bytes.isEmpty() && o.bytes.isEmpty()) || bytes == o.bytes);
        }
    };
} // namespace

class FileSafety : public ::testing::Test
{
protected:
    std::unique_ptr<MidiCntrState> start()
    {
        auto engine = std::make_unique<MidiCntrState>();
        engine->initialise();
        return engine;
    }

    // A first run leaves every file in place.
    void SetUp() override { ASSERT_TRUE (start()->saveFilesAtShutdown().isEmpty()); }

    static void ageAll()
    {
        for (const auto& entry : juce::RangedDirectoryIterator (programFolder(), false))
            entry.getFile().setLastModificationTime (longAgo);
    }

    TempHome home;
};

TEST_F (FileSafety, AFileThatCannotBeReadWholeIsLeftAsItWasAndNamed)
{
    enum class Fault
    {
        huge,         // a sparse file far beyond its kind's largest size
        noPermission, // the open is refused
        brokenRead    // the disk fails part-way through
    };
    struct Case
    {
        juce::File file;
        Fault fault;
    };
    const Case cases[] = {
        { settingsFile(), Fault::huge },        { settingsFile(), Fault::noPermission },
        { portsFile(), Fault::huge },           { portsFile(), Fault::brokenRead },
        { programDataFile(), Fault::huge },     { programDataFile(), Fault::noPermission },
        { setupDataFile(), Fault::brokenRead }, { patIntDataFile(), Fault::huge },
        { favoritesFile(), Fault::huge },
    };

    for (const auto& c : cases)
    {
        const auto name = c.file.getFileName() + " " + juce::String ((int) c.fault);
        if (c.fault == Fault::huge)
        {
            c.file.create();
            ASSERT_EQ (::truncate (c.file.getFullPathName().toRawUTF8(), (off_t) 1 << 30), 0);
        }
        ageAll();
        const Snapshot before (c.file);

        FaultyFileSystem fs;
        fs.affects = [&] (const juce::String& n) { return n == c.file.getFileName(); };
        fs.openForReadingError = c.fault == Fault::noPermission ? EACCES : 0;
        fs.readError = c.fault == Fault::brokenRead ? EIO : 0;
        fs.readableBytes = 10;

        auto engine = std::make_unique<MidiCntrState>();
        {
            const ScopedFileSystemCalls faults (fs);
            engine->initialise();
            engine->loadFavorites();
        }

        const auto unread = engine->getFileProblems().unread();
        ASSERT_EQ (unread.size(), 1) << name;
        EXPECT_EQ (unread[0].file, c.file) << name;
        EXPECT_TRUE (unread[0].describe().contains (c.file.getFullPathName())) << name;
        EXPECT_TRUE (unread[0].describe().contains ("left as it was")) << name;

        engine->loadOrSaveSettings (1);
        engine->loadOrSavePorts (1);
        EXPECT_TRUE (engine->saveFilesAtShutdown().isEmpty()) << name;
        engine = nullptr;
        EXPECT_TRUE (Snapshot (c.file) == before) << name << ": the user's file is untouched";

        c.file.deleteFile(); // the next case starts from a clean folder
        ASSERT_TRUE (start()->saveFilesAtShutdown().isEmpty());
    }
}

TEST_F (FileSafety, TheSessionRunsOnFactoryAndDefaultDataInstead)
{
    for (const auto& f : { programDataFile(), settingsFile() })
    {
        f.create();
        ASSERT_EQ (::truncate (f.getFullPathName().toRawUTF8(), (off_t) 1 << 30), 0);
    }

    auto engine = start();
    EXPECT_EQ (engine->qor.programBank->store.listIds (4, 0).size(), 1524) << "the factory programs";
    EXPECT_EQ (engine->settings.size(), 87) << "the defaults and the entries appended at start";
    EXPECT_EQ (engine->qor.programBank->programName (1).isEmpty(), false);
}

TEST_F (FileSafety, AQuitWithoutChangesLeavesEveryBankFileAlone)
{
    ::chmod (programDataFile().getFullPathName().toRawUTF8(), 0600);
    ageAll();

    ASSERT_TRUE (start()->saveFilesAtShutdown().isEmpty());
    for (const auto& entry : UserBankFiles::entries())
    {
        if (entry.location().exists())
        {
            EXPECT_EQ (entry.location().getLastModificationTime(), longAgo) << entry.location().getFileName();
        }
    }

    // A received program: that bank alone is written, in the mode the user gave it.
    {
        auto engine = start();
        engine->qor.programBank->store.replaceObject (5000, BankImageBuilder::namedRecord ("Received", 2000, 0x22));
        ASSERT_TRUE (engine->saveFilesAtShutdown().isEmpty());
        ASSERT_TRUE (engine->saveFilesAtShutdown().isEmpty()) << "a second save finds nothing new";
    }
    for (const auto& entry : UserBankFiles::entries())
    {
        if (entry.location().exists())
        {
            EXPECT_EQ (entry.location().getLastModificationTime() == longAgo, entry.typeCode != ObjTypeCode::program)
                << entry.location().getFileName();
        }
    }
    EXPECT_EQ (permissions (programDataFile()), 0600);
    EXPECT_EQ (start()->qor.programBank->programName (5000), "Received            ");
}

TEST_F (FileSafety, TheSettingsFileIsRewrittenOnlyWhenASettingChanged)
{
    ageAll();
    ASSERT_TRUE (start()->saveFilesAtShutdown().isEmpty());
    EXPECT_EQ (settingsFile().getLastModificationTime(), longAgo) << "rewritten with nothing changed";

    {
        auto engine = start();
        SettingsFile::setEntry (engine->settings, 6, "1200"); // the window made wider
        ASSERT_TRUE (engine->saveFilesAtShutdown().isEmpty());
    }
    EXPECT_NE (settingsFile().getLastModificationTime(), longAgo);
    EXPECT_EQ (SettingsFile::entry (start()->settings, 6), "1200");
}

TEST_F (FileSafety, AFailedSaveKeepsThePreviousBankAndTriesAgainNextTime)
{
    const auto before = bytesOf (programDataFile());
    auto engine = start();
    engine->qor.programBank->store.replaceObject (5000, BankImageBuilder::namedRecord ("Received", 2000, 0x22));

    {
        FaultyFileSystem fs;
        fs.affects = [] (const juce::String& n) { return n.startsWith ("M_ProgramData"); };
        fs.spaceLeft = 4096;
        const ScopedFileSystemCalls fullDisk (fs);

        const auto problems = engine->saveFilesAtShutdown();
        ASSERT_EQ (problems.size(), 1);
        EXPECT_EQ (problems[0].file, programDataFile());
        EXPECT_EQ (problems[0].describe(), "The file \"" + programDataFile().getFullPathName() +
                                               "\" could not be written: no space left on device. The previous "
                                               "version of the file is kept.");
    }
    EXPECT_EQ (bytesOf (programDataFile()), before);
    EXPECT_EQ (programFolder().getNumberOfChildFiles (juce::File::findFiles, "*_temp*"), 0);

    ASSERT_TRUE (engine->saveFilesAtShutdown().isEmpty());
    EXPECT_EQ (programDataFile().getSize(), (juce::int64) before.getSize() + 2000);
}

TEST_F (FileSafety, AStartRemovesWhatAnInterruptedSaveLeftBehind)
{
    const auto leftover = programFolderFile ("M_SetupData_temp7f3a09c1.dat");
    leftover.replaceWithText ("part of a setup bank");
    const auto usersOwn = programFolderFile ("M_SetupData_backup.dat");
    usersOwn.replaceWithText ("a copy the user made");

    start();
    EXPECT_FALSE (leftover.exists());
    EXPECT_TRUE (usersOwn.existsAsFile());
}

// A write of a settings-kind file that the disk refuses is a problem the session keeps for the
// player, never a save that went well; the file keeps what it held.
TEST_F (FileSafety, AFailedWriteOfEachSettingsKindFileIsRecordedAsAProblem)
{
    struct Case
    {
        const char* name;
        juce::File (*file)();
        void (*change) (MidiCntrState&);
        // Saves the way the program does; true when the save reported success.
        bool (*save) (MidiCntrState&);
    };
    const Case cases[] = {
        { "settings", settingsFile, [] (MidiCntrState& e) { SettingsFile::setEntry (e.settings, 6, "1200"); },
          [] (MidiCntrState& e) { return e.saveFilesAtShutdown().isEmpty(); } },
        { "favourites", favoritesFile,
          [] (MidiCntrState& e)
          {
              e.loadFavorites();
              e.favouriteSlots()[0] = 5;
          },
          [] (MidiCntrState& e) { return e.saveFavorites(); } },
        { "ports", portsFile, [] (MidiCntrState& e) { e.portNames.set (0, "Another In"); },
          [] (MidiCntrState& e) { return !e.writePortsFile().has_value(); } },
    };

    {
        // A first run writes no favourites until a slot is filled: each file has a previous version.
        auto engine = start();
        engine->loadFavorites();
        ASSERT_TRUE (engine->saveFavorites());
    }
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = c.file();
        ASSERT_TRUE (file.existsAsFile());
        const auto before = bytesOf (file);
        auto engine = start();
        c.change (*engine);
        {
            FaultyFileSystem fs;
            // The write goes to a temporary file beside the target, named after it.
            fs.affects = [stem = file.getFileNameWithoutExtension()] (const juce::String& n)
            { return n.startsWith (stem); };
            fs.spaceLeft = 0;
            const ScopedFileSystemCalls fullDisk (fs);
            EXPECT_FALSE (c.save (*engine)) << "reported as saved";
        }
        const auto problems = engine->qor.fileProblems.all();
        EXPECT_TRUE (std::any_of (problems.begin(), problems.end(),
                                  [&] (const FileProblem& p)
                                  { return p.kind == FileProblem::Kind::notWritten && p.file == file; }))
            << "not recorded";
        EXPECT_EQ (bytesOf (file), before);
        EXPECT_EQ (programFolder().getNumberOfChildFiles (juce::File::findFiles, "*_temp*"), 0);
    }
}

// The start checks that the program folder takes a new file by syncing a block to the disk, and a
// disk busy with other writes can hold a sync up far longer than the whole start: the check runs
// beside the bank reads, never on the thread that starts the engine, and a folder that takes no
// file is still told with the start's other files once the engine has started.
TEST_F (FileSafety, TheFolderCheckSyncsOffTheStartingThreadAndIsToldAtStart)
{
    // The real calls, with the syncs counted by the thread that asked and new files refused where
    // a case says so.
    class SyncWatch final : public FileSystemCalls
    {
    public:
        int open (const char* path, int flags, mode_t mode) override
        {
            if ((flags & O_CREAT) != 0 && refuseNewFiles)
            {
                errno = EACCES;
                return -1;
            }
            return FileSystemCalls::open (path, flags, mode);
        }

        int fsync (int fd) override
        {
            ++(std::this_thread::get_id() == starting ? syncsOnStartingThread : syncsElsewhere);
            return FileSystemCalls::fsync (fd);
        }

        const std::thread::id starting = std::this_thread::get_id();
        bool refuseNewFiles = false;
        std::atomic<int> syncsOnStartingThread{ 0 }, syncsElsewhere{ 0 };
    };

    struct Case
    {
        const char* name;
        bool refuseNewFiles;
        bool told;
        int syncsElsewhere;
    };
    const Case cases[] = { { "a folder that takes files", false, false, 1 },
                           { "a folder that takes no file", true, true, 0 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SyncWatch watch;
        watch.refuseNewFiles = c.refuseNewFiles;
        std::unique_ptr<MidiCntrState> engine;
        {
            const ScopedFileSystemCalls watched (watch);
            engine = start();
        }
        // The settings, ports and banks of the first run are all in place: nothing else syncs.
        EXPECT_EQ (watch.syncsOnStartingThread.load(), 0);
        EXPECT_EQ (watch.syncsElsewhere.load(), c.syncsElsewhere);
        const auto atStart = engine->getFileProblems().atStart();
        EXPECT_EQ (std::any_of (atStart.begin(), atStart.end(),
                                [] (const FileProblem& p) {
                                    return p.kind == FileProblem::Kind::folderNotWritable && p.file == programFolder();
                                }),
                   c.told);
        EXPECT_EQ (programFolder().getNumberOfChildFiles (juce::File::findFiles, "*_temp*"), 0);
    }
}
