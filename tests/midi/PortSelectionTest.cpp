/*
 * Checks how the engine turns the saved ports file, and later calls that choose a port, into open
 * devices. The saved names are read while the engine starts, so a test that needs them writes the
 * file before start(), and setting engine to nullptr and starting again plays the next session.
 * Results are read from two sides: ports() tells what the engine holds, while the open counts and
 * the received bytes come from the simulated devices.
 */
#include "MidiEngineFixture.h"
#include "midi/PortsFile.h"
#include "support/ThreadWithDeadline.h"

namespace
{
    juce::MemoryBlock fileBytes (const juce::File& f)
    {
        // A file that cannot be loaded leaves the block empty, which never equals encoded ports,
        // since those hold at least their three separators.
        juce::MemoryBlock block;
        f.loadFileAsData (block);
        return block;
    }
} // namespace

using PortSelection = MidiEngineFixture;

TEST_F (PortSelection, AFirstStartWritesTheDefaultPortsFileAndOpensNothing)
{
    start();
    EXPECT_EQ (fileBytes (portsFile()), PortsFile::encode ({ "NONE", "NONE", "NONE" }));
    // Three times the four letters of NONE and one separator byte: 3 * (4 + 1) = 15.
    EXPECT_EQ (portsFile().getSize(), 15);
    EXPECT_FALSE (ports().inputOpen.load());
    EXPECT_FALSE (ports().outputOpen.load());
    EXPECT_EQ (ports().inputIndex, -1);
}

TEST_F (PortSelection, SavedPortsReopenByNameAtTheNextStart)
{
    writePortsFile (PortsFile::encode ({ "Zerva USB MIDI", "Zerva USB MIDI", "NONE" }));
    start();

    EXPECT_TRUE (ports().inputOpen.load());
    EXPECT_TRUE (ports().outputOpen.load());
    EXPECT_EQ (devices.openInputCount (zerva.inputId), 1);
    EXPECT_EQ (devices.openOutputCount (zerva.outputId), 1);
    EXPECT_EQ (devices.openInputCount (other.inputId), 0);
}

TEST_F (PortSelection, ShortOrUnknownNamesOpenNothing)
{
    // A device really named "AB" is present, so the first case fails on the length of the name and
    // not for want of a match. "Zerva" and the lower-case name show that neither a part of a name
    // nor another case matches.
    SimulatedZerva shortNamed (devices, "AB");
    for (const char* name : { "AB", "NONE", "Zerva", "zerva usb midi" })
    {
        writePortsFile (PortsFile::encode ({ name, name, "NONE" }));
        start();
        EXPECT_FALSE (ports().inputOpen.load()) << name;
        EXPECT_FALSE (ports().outputOpen.load()) << name;
        // Ends this session so that the next round's start() reads the file written for it.
        engine = nullptr;
    }
}

TEST_F (PortSelection, TheFirstOfTwoDevicesWithTheSavedNameOpens)
{
    SimulatedZerva twin (devices, "Zerva USB MIDI");
    writePortsFile (PortsFile::encode ({ "Zerva USB MIDI", "Zerva USB MIDI", "NONE" }));
    start();
    EXPECT_EQ (devices.openInputCount (zerva.inputId), 1);
    EXPECT_EQ (devices.openInputCount (twin.inputId), 0);
}

TEST_F (PortSelection, ChoosingNoneClosesThePortAndIsRememberedWhenSaved)
{
    writePortsFile (PortsFile::encode ({ "Zerva USB MIDI", "Zerva USB MIDI", "NONE" }));
    auto& e = start();

    // Position 0 in the choice is NONE; the devices come after it.
    e.selectInputPort (0);
    e.selectOutputPort (0);
    EXPECT_FALSE (ports().inputOpen.load());
    EXPECT_FALSE (ports().outputOpen.load());
    EXPECT_EQ (devices.openInputCount (zerva.inputId), 0);
    EXPECT_EQ (devices.openOutputCount (zerva.outputId), 0) << "no output keeps sending after NONE";

    // Sent with the output closed: the instrument must still have received nothing when the test
    // ends.
    e.sendNoteOn (1, 60, 100);
    e.loadOrSavePorts (1);
    EXPECT_EQ (fileBytes (portsFile()), PortsFile::encode ({ "NONE", "NONE", "NONE" }));

    engine = nullptr;
    start();
    EXPECT_FALSE (ports().inputOpen.load());
    EXPECT_TRUE (zerva.received().empty());
}

TEST_F (PortSelection, ChoosingAnotherOutputClosesThePreviousOne)
{
    auto& e = start();
    e.selectOutputPort (outputPosition ("Other Synth"));
    e.selectOutputPort (outputPosition ("Zerva USB MIDI"));
    EXPECT_EQ (devices.openOutputCount (other.outputId), 0);
    EXPECT_EQ (e.portNames[1], "Zerva USB MIDI");

    e.sendNoteOn (1, 60, 100);
    ASSERT_TRUE (zerva.waitForReceived (1));
    EXPECT_TRUE (other.received().empty());
}

TEST_F (PortSelection, AnIndexPastTheListLeavesNoPortSelectedAndTheNameAsItWas)
{
    auto& e = start();
    e.selectInputPort (inputPosition ("Zerva USB MIDI"));
    ASSERT_TRUE (ports().inputOpen.load());

    // The open port is closed before the index is found to be out of range, so the result is no
    // port at all and not the former one. Only the name survives.
    e.selectInputPort (99);
    EXPECT_FALSE (ports().inputOpen.load());
    EXPECT_EQ (ports().inputIndex, -1);
    EXPECT_EQ (e.portNames[0], "Zerva USB MIDI");

    e.selectOutputPort (99);
    EXPECT_EQ (ports().outputIndex, -1);
    EXPECT_EQ (ports().outputNames.size(), 2) << "the names are refreshed all the same";
}

TEST_F (PortSelection, APortsFileTooShortIsRewrittenAndAFolderIsLeftAlone)
{
    // Two bytes without a separator give no names, so the start falls back to the 15 default
    // bytes.
    writePortsFile (juce::MemoryBlock ("AB", 2));
    start();
    EXPECT_EQ (portsFile().getSize(), 15);
    engine = nullptr;

    // The file has to go first, as a folder cannot be made where a file of that name stands.
    portsFile().deleteFile();
    portsFile().createDirectory();
    start();
    EXPECT_TRUE (portsFile().isDirectory());
    EXPECT_EQ (engine->portNames[0], "NONE");
}

TEST_F (PortSelection, TheEngineClosesItsPortsBeforeItGoes)
{
    writePortsFile (PortsFile::encode ({ "Zerva USB MIDI", "Zerva USB MIDI", "NONE" }));
    start();
    // The instrument keeps playing while the engine is destroyed: no callback may reach it.
    std::atomic<bool> playing{ true };
    ThreadWithDeadline player (
        [&]
        {
            while (playing)
                zerva.send ({ 0x90, 60, 100 });
        });
    engine = nullptr;
    // Cleared only after the engine is gone, so that the sends can overlap the whole of its
    // destruction.
    playing = false;
    ASSERT_TRUE (player.endsWithin()) << "a send to the closed engine never returned";
    EXPECT_EQ (devices.openInputCount (zerva.inputId), 0);
    EXPECT_EQ (devices.openOutputCount (zerva.outputId), 0);
}
