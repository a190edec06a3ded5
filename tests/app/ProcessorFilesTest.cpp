#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "ProcessorFixture.h"
#include "model/BankClasses.h"
#include "model/SaveFailureNote.h"
#include "support/FaultyFileSystem.h"

// The processor's files as a plug-in host holds it: it saves when the host takes it down, beside
// the program on the same home, and tells what it could not save where the player will see it.
namespace
{
    class ProcessorFiles : public ProcessorFixture
    {
    protected:
        static void mark (MidiCntrState& engine, int id, char c)
        {
            auto& bank = engine.qor.programBank->store;
            auto record = bank.recordBytes (id);
            ASSERT_GT (record.getSize(), 64u);
            record[record.getSize() / 2] = c;
            bank.replaceObject (id, record);
        }

        static char markOf (MidiCntrState& engine, int id)
        {
            const auto record = engine.qor.programBank->store.recordBytes (id);
            return record[record.getSize() / 2];
        }
    };

    // Everything written to the error output while it lives.
    struct CapturedErrorOutput
    {
        CapturedErrorOutput() { previous = std::cerr.rdbuf (text.rdbuf()); }
        ~CapturedErrorOutput() { std::cerr.rdbuf (previous); }
        std::ostringstream text;
        std::streambuf* previous;
    };
} // namespace

// A first run of the program beside its plug-in: neither found a program bank, and the one taken
// down last must not write the factory bank over the other's edit.
TEST_F (ProcessorFiles, TheProgramAndThePlugInOnAFirstRunHomeKeepEachOnesEdit)
{
    for (const bool programEndsFirst : { true, false })
    {
        SCOPED_TRACE (programEndsFirst ? "the program ends first" : "the plug-in ends first");
        programDataFile().deleteFile();
        auto program = std::make_unique<MidiCntrState>();
        program->initialise();
        start();
        mark (*program, 1, 'P');
        mark (engine(), 2, 'H');

        if (programEndsFirst)
        {
            EXPECT_TRUE (program->saveFilesAtShutdown().isEmpty());
            processor = nullptr;
        }
        else
        {
            processor = nullptr;
            EXPECT_TRUE (program->saveFilesAtShutdown().isEmpty());
        }
        program = nullptr;

        MidiCntrState after;
        after.initialise();
        EXPECT_EQ (markOf (after, 1), 'P');
        EXPECT_EQ (markOf (after, 2), 'H');
    }
}

// A host takes the editor down before the processor: a save that fails then goes to the error
// output and is told in the window of the next start on the same home.
TEST_F (ProcessorFiles, AFailedSaveAtItsEndIsToldOnTheErrorOutputAndAtTheNextStart)
{
    start();
    mark (engine(), 1, 'H');
    {
        FaultyFileSystem fullDisk;
        fullDisk.spaceLeft = 0;
        // The system's temporary folder is elsewhere, on a disk of its own.
        fullDisk.affects = [] (const juce::String& name) { return !name.contains ("Draxon Zerva unsaved"); };
        const ScopedFileSystemCalls faults (fullDisk);
        CapturedErrorOutput errors;
        processor = nullptr;
        const auto said = juce::String (errors.text.str());
        EXPECT_TRUE (said.contains ("\"" + programDataFile().getFullPathName() +
                                    "\" could not be written: no space "
                                    "left on device"))
            << said;
    }

    // The plug-in started again: its first editor tells what the start found, once.
    auto& next = start();
    const auto told = next.takeStartProblemsToTell();
    EXPECT_TRUE (next.takeStartProblemsToTell().isEmpty());
    const auto earlier = std::find_if (
        told.begin(), told.end(), [] (const FileProblem& p) { return p.kind == FileProblem::Kind::notSavedAtLastEnd; });
    ASSERT_NE (earlier, told.end()) << FileProblems::describe (told);
    EXPECT_TRUE (earlier->describe().startsWith ("When the program or its plug-in last ended, not every change could "
                                                 "be saved"));
    EXPECT_TRUE (earlier->describe().contains (programDataFile().getFullPathName())) << earlier->describe();
    for (const auto& place : SaveFailureNote::places())
        EXPECT_FALSE (place.exists()) << "told once: " << place.getFullPathName();
}
