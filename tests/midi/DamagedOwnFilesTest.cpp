/*
 * Runs the engine through whole sessions on damaged copies of its own files and checks what it
 * reports, what it works with and what it leaves on disk. The fixture's first session writes sound
 * files; a test then spoils one, calls start() for a new session and reads the problems from
 * getFileProblems().atStart(). The damage has to be in place before start(), and the files are
 * read back after the engine has shut down.
 */
#include <gtest/gtest.h>

#include "midi/MidiCntrState.h"
#include "midi/PortsFile.h"
#include "model/DamagedFiles.h"
#include "model/FavoritesFile.h"
#include "model/FileLocations.h"
#include "model/SettingsFile.h"
#include "support/FaultyFileSystem.h"
#include "support/TempHome.h"

// The settings, favourites and ports files when they are not what their format says: told at
// start, moved aside byte for byte under a name of their own, and replaced by fresh files.
namespace
{
    // A missing file gives an empty block, not a failure.
    juce::MemoryBlock bytesOf (const juce::File& f)
    {
        juce::MemoryBlock block;
        f.loadFileAsData (block);
        return block;
    }

    juce::MemoryBlock randomBytes (size_t size)
    {
        // The fixed seed gives the same bytes in each run, so the reason reported for them cannot
        // vary.
        juce::Random random (20240611);
        juce::MemoryBlock block (size);
        random.fillBitsRandomly (block.getData(), block.getSize());
        return block;
    }

    // A file as a session leaves it, cut short part-way through.
    juce::MemoryBlock cutShort (const juce::File& f)
    {
        auto block = bytesOf (f);
        // Keeps the front of the file: 96 bytes of favourites become 96 * 2 / 3 + 1 = 65, the
        // number quoted in the expected reason.
        block.setSize (block.getSize() * 2 / 3 + 1);
        return block;
    }

    class DamagedOwnFiles : public ::testing::Test
    {
    protected:
        // A first run leaves every file in place.
        void SetUp() override
        {
            auto engine = start();
            engine->loadFavorites();
            ASSERT_TRUE (engine->saveFavorites());
            engine->portNames.set (0, "Synth In");
            ASSERT_FALSE (engine->loadOrSavePorts (1).has_value());
            ASSERT_TRUE (engine->saveFilesAtShutdown().isEmpty());
        }

        // Each call stands for one program start; dropping the returned engine ends that session.
        static std::unique_ptr<MidiCntrState> start()
        {
            auto engine = std::make_unique<MidiCntrState>();
            engine->initialise();
            return engine;
        }

        // Built with the fixture, so it is in place before SetUp() starts the first engine.
        TempHome home;
    };
} // namespace

TEST_F (DamagedOwnFiles, AreToldAtStartKeptAsideByteForByteAndWrittenAfresh)
{
    struct Case
    {
        const char* name;
        juce::File file;
        // A function and not a ready block: the cut is taken from the file as it stands when its
        // case comes up, after earlier cases have had it rewritten.
        std::function<juce::MemoryBlock()> damage;
        const char* reason;
    };
    const Case cases[] = {
        { "settings of random bytes", settingsFile(), [] { return randomBytes (700); }, "it is not text" },
        { "settings cut short", settingsFile(), [] { return cutShort (settingsFile()); },
          "it ends in the middle of a setting, as if cut short" },
        { "favourites cut short", favoritesFile(), [] { return cutShort (favoritesFile()); },
          "it holds 65 bytes, where a favourites file holds 96" },
        { "ports of random bytes", portsFile(), [] { return randomBytes (15); }, "" },
        { "ports cut short", portsFile(), [] { return cutShort (portsFile()); },
          "it ends in the middle of its port names, as if cut short" },
    };

    for (const auto& c : cases)
    {
        const auto damaged = c.damage();
        ASSERT_TRUE (c.file.replaceWithData (damaged.getData(), damaged.getSize())) << c.name;
        const auto aside = setAsideName (c.file, 1);

        auto engine = start();
        const auto told = engine->getFileProblems().atStart();
        // Exactly one, because the other two files are still sound.
        ASSERT_EQ (told.size(), 1) << c.name;
        EXPECT_EQ (told[0].kind, FileProblem::Kind::setAside) << c.name;
        EXPECT_EQ (told[0].setAsideAs, aside) << c.name;
        EXPECT_TRUE (told[0].reason.contains (c.reason)) << c.name << ": " << told[0].reason;
        EXPECT_EQ (told[0].describe(), "The file \"" + c.file.getFullPathName() +
                                           "\" could not be used: " + told[0].reason +
                                           ". It was moved aside, unchanged, to \"" + aside.getFullPathName() +
                                           "\"; the program works with its own defaults instead and saves a "
                                           "fresh file in its place.")
            << c.name;
        EXPECT_EQ (bytesOf (aside), damaged) << c.name << ": kept byte for byte";

        // The session runs on the defaults and its end leaves a sound file in place.
        EXPECT_EQ (engine->settings.size(), 87) << c.name;
        engine->loadFavorites();
        EXPECT_EQ (engine->favourites, juce::MemoryBlock (FavoritesFile::size, true)) << c.name;
        ASSERT_TRUE (engine->saveFavorites()) << c.name;
        EXPECT_TRUE (engine->saveFilesAtShutdown().isEmpty()) << c.name;
        // The engine is destroyed first, so the checks below see what a finished session leaves
        // behind.
        engine = nullptr;
        EXPECT_EQ (SettingsFile::problemWith (bytesOf (settingsFile())), "") << c.name;
        EXPECT_EQ (FavoritesFile::problemWith (bytesOf (favoritesFile())), "") << c.name;
        EXPECT_EQ (PortsFile::problemWith (bytesOf (portsFile())), "") << c.name;
        EXPECT_EQ (bytesOf (aside), damaged) << c.name << ": still as it was";
        EXPECT_TRUE (start()->getFileProblems().atStart().isEmpty()) << c.name << ": the next start is quiet";
        // Frees the first set-aside name, which the next case on the same file expects to get
        // again.
        ASSERT_TRUE (aside.deleteFile());
    }
}

TEST_F (DamagedOwnFiles, AnEarlierSetAsideFileIsNeverOverwritten)
{
    // The first name is already taken, so the damaged settings have to go to the numbered one, and
    // both files must keep their own text.
    const auto first = programFolderFile ("marvolenipzerva unreadable.dat");
    const auto second = programFolderFile ("marvolenipzerva unreadable 2.dat");
    ASSERT_TRUE (first.replaceWithText ("set aside before"));
    ASSERT_TRUE (settingsFile().replaceWithText ("^|a|^"));

    auto engine = start();
    ASSERT_EQ (engine->getFileProblems().atStart().size(), 1);
    EXPECT_EQ (engine->getFileProblems().atStart()[0].setAsideAs, second);
    EXPECT_EQ (first.loadFileAsString(), "set aside before");
    EXPECT_EQ (second.loadFileAsString(), "^|a|^");
}

TEST_F (DamagedOwnFiles, OneThatCannotBeMovedAsideIsLeftAsItWasAndNeverWritten)
{
    const auto damaged = randomBytes (300);
    ASSERT_TRUE (settingsFile().replaceWithData (damaged.getData(), damaged.getSize()));
    // An old date shows up a write even if it put the same bytes back. Months count from 0 in
    // juce::Time, so this is 1 January.
    const juce::Time longAgo (2001, 0, 1, 12, 0);
    settingsFile().setLastModificationTime (longAgo);

    FaultyFileSystem disk;
    disk.renameError = EACCES;
    // Only names with this word fail, which the set-aside names carry; other file work goes on as
    // usual.
    disk.affects = [] (const juce::String& name) { return name.contains ("unreadable"); };
    std::unique_ptr<MidiCntrState> engine;
    {
        // The fault lasts for the start alone. The saves further down meet a working disk, so an
        // untouched file there means that the engine itself held back from writing.
        const ScopedFileSystemCalls noMove (disk);
        engine = start();
    }

    const auto told = engine->getFileProblems().atStart();
    ASSERT_EQ (told.size(), 1);
    EXPECT_EQ (told[0].kind, FileProblem::Kind::notRead);
    EXPECT_EQ (told[0].reason, "it is not text, and it could not be moved aside (permission denied)");
    EXPECT_EQ (engine->settings.size(), 87) << "the defaults";

    // Tries both ways to a write, the direct call and the shutdown; the shutdown must not report
    // the skipped file as an error.
    engine->loadOrSaveSettings (1);
    EXPECT_TRUE (engine->saveFilesAtShutdown().isEmpty());
    engine = nullptr;
    EXPECT_EQ (bytesOf (settingsFile()), damaged);
    EXPECT_EQ (settingsFile().getLastModificationTime(), longAgo);
    EXPECT_EQ (programFolder().getNumberOfChildFiles (juce::File::findFiles, "*unreadable*"), 0);
}
