#include <gtest/gtest.h>

#include "midi/MidiCntrState.h"
#include "model/BankClasses.h"
#include "model/FileLocations.h"
#include "model/SettingsFile.h"
#include "support/TempHome.h"

// Two instances of the program on one home folder (a second plug-in, a second window): each
// saves at its end only what it changed, into the files as the other left them.
namespace
{
    class TwoInstances : public ::testing::Test
    {
    protected:
        static std::unique_ptr<MidiCntrState> start()
        {
            auto engine = std::make_unique<MidiCntrState>();
            engine->initialise();
            return engine;
        }

        // A first run leaves every file in place.
        void SetUp() override
        {
            ASSERT_TRUE (start()->saveFilesAtShutdown().isEmpty());
            auto engine = start();
            for (int id = 1; id < 200 && programs.size() < 3; ++id)
                if (store (*engine).recordBytes (id).getSize() > 64)
                    programs.add (id);
            ASSERT_EQ (programs.size(), 3);
        }

        static ObjStore& store (MidiCntrState& engine) { return engine.qor.programBank->store; }

        // A program as an edit leaves it: one byte in its middle changed to a mark of the editor.
        static void edit (MidiCntrState& engine, int id, char mark)
        {
            auto record = store (engine).recordBytes (id);
            record[record.getSize() / 2] = mark;
            store (engine).replaceObject (id, record);
        }

        static char markOf (MidiCntrState& engine, int id)
        {
            const auto record = store (engine).recordBytes (id);
            return record[record.getSize() / 2];
        }

        TempHome home;
        juce::Array<int> programs;
    };
} // namespace

TEST_F (TwoInstances, EachKeepsItsOwnEditsAndTheLaterTellsWhereItReplacedTheOthers)
{
    const int onlyFirst = programs[0], onlySecond = programs[1], both = programs[2];
    auto first = start();
    auto second = start();
    edit (*first, onlyFirst, 'F');
    edit (*first, both, 'f');
    edit (*second, onlySecond, 'S');
    edit (*second, both, 's');
    SettingsFile::setEntry (first->settings, 20, "first's");
    SettingsFile::setEntry (second->settings, 21, "second's");

    EXPECT_TRUE (first->saveFilesAtShutdown().isEmpty()) << "nobody saved in between";
    first = nullptr;
    const auto told = second->saveFilesAtShutdown();
    second = nullptr;

    ASSERT_EQ (told.size(), 1);
    EXPECT_EQ (told[0].kind, FileProblem::Kind::editsReplaced);
    EXPECT_EQ (told[0].file, programDataFile());
    EXPECT_EQ (told[0].describe(),
               "The file \"" + programDataFile().getFullPathName() +
                   "\" was also saved by another instance of the program: object " + juce::String (both) +
                   " held that instance's changes, now replaced by this session's. Its changes to other objects "
                   "are kept.");

    auto after = start();
    EXPECT_EQ (markOf (*after, onlyFirst), 'F');
    EXPECT_EQ (markOf (*after, onlySecond), 'S');
    EXPECT_EQ (markOf (*after, both), 's') << "the later end wins";
    EXPECT_EQ (SettingsFile::entry (after->settings, 20), "first's");
    EXPECT_EQ (SettingsFile::entry (after->settings, 21), "second's");
}

TEST_F (TwoInstances, FavouritesSavedByBothKeepEachOnesSlots)
{
    auto first = start();
    auto second = start();
    first->loadFavorites();
    second->loadFavorites();
    first->favourites[0] = 11;
    ASSERT_TRUE (first->saveFavorites());
    second->favourites[3] = 22;
    ASSERT_TRUE (second->saveFavorites());

    auto after = start();
    after->loadFavorites();
    ASSERT_EQ (after->favourites.getSize(), 96u);
    EXPECT_EQ (after->favourites[0], 11);
    EXPECT_EQ (after->favourites[3], 22);
}

//==============================================================================
// A first run of two sessions at once (the program beside its plug-in on a new machine): neither
// found a bank file at start, so each stands in with the factory bank; whichever ends first makes
// the file, and the later one puts only its own changes into it.
TEST (TwoFirstRuns, EachKeepsItsOwnEditInEitherOrderOfEnding)
{
    for (const bool firstEndsFirst : { true, false })
    {
        TempHome home;
        auto first = std::make_unique<MidiCntrState>();
        first->initialise();
        auto second = std::make_unique<MidiCntrState>();
        second->initialise();
        ASSERT_FALSE (programDataFile().exists()) << "nothing saved yet";

        auto& firstBank = first->qor.programBank->store;
        auto& secondBank = second->qor.programBank->store;
        const auto mark = [] (ObjStore& bank, int id, char c)
        {
            auto record = bank.recordBytes (id);
            ASSERT_GT (record.getSize(), 64u);
            record[record.getSize() / 2] = c;
            bank.replaceObject (id, record);
        };
        mark (firstBank, 1, 'F');
        mark (secondBank, 2, 'S');

        auto& endsFirst = firstEndsFirst ? first : second;
        auto& endsLater = firstEndsFirst ? second : first;
        EXPECT_TRUE (endsFirst->saveFilesAtShutdown().isEmpty());
        endsFirst = nullptr;
        EXPECT_TRUE (endsLater->saveFilesAtShutdown().isEmpty());
        endsLater = nullptr;

        auto after = std::make_unique<MidiCntrState>();
        after->initialise();
        auto& bank = after->qor.programBank->store;
        const auto markAt = [&] (int id) { return bank.recordBytes (id)[bank.recordBytes (id).getSize() / 2]; };
        EXPECT_EQ (markAt (1), 'F') << (firstEndsFirst ? "first ended first" : "second ended first");
        EXPECT_EQ (markAt (2), 'S') << (firstEndsFirst ? "first ended first" : "second ended first");
    }
}
