#pragma once

#include <gtest/gtest.h>

#include "midi/MidiCntrState.h"
#include "model/FileLocations.h"
#include "support/LoopbackMidi.h"
#include "support/SimulatedZerva.h"
#include "support/TempHome.h"

// Everything the instrument received while send ran, as hex texts joined by blanks.
inline juce::String sentWhile (SimulatedZerva& zerva, MidiCntrState& engine, const std::function<void()>& send)
{
    zerva.clearReceived();
    send();
    // A marker that always goes out tells when everything before it has arrived; what arrives
    // after it was sent later, by something else.
    engine.sendNoteOff (16, 127);
    const juce::String marker ("8F7F00");
    const auto markerHeard = [&]
    {
        for (const auto& m : zerva.received())
            if (hexOf (m) == marker)
                return true;
        return false;
    };
    pumpUntil (markerHeard, 5000);
    juce::StringArray sent;
    for (const auto& m : zerva.received())
    {
        if (hexOf (m) == marker)
            break;
        sent.add (hexOf (m));
    }
    return sent.joinIntoString (" ");
}

// Lets an exchange already under way run out (an identity request, the requests its answer
// leads to), so that what is sent next is the test's alone.
inline bool waitUntilQuiet (SimulatedZerva& zerva, MidiCntrState& engine)
{
    for (int round = 0; round < 20; ++round)
    {
        zerva.waitUntilHeard();
        if (sentWhile (zerva, engine, [] {}).isEmpty())
            return true;
    }
    return false;
}

// An engine started on loopback devices with a simulated instrument behind "Zerva USB MIDI".
// The ports file can be written before start() to have the saved ports opened.
class MidiEngineFixture : public ::testing::Test
{
protected:
    void writePortsFile (const juce::MemoryBlock& bytes)
    {
        portsFile().getParentDirectory().createDirectory();
        portsFile().replaceWithData (bytes.getData(), bytes.getSize());
    }

    MidiCntrState& start()
    {
        engine = std::make_unique<MidiCntrState>();
        engine->initialise();
        return *engine;
    }

    MidiPortHolder& ports() { return *engine->getPortHolder(); }

    // Positions as the setup panel's menus give them: 1 is the first device.
    int inputPosition (const juce::String& name) { return ports().currentDeviceNames (true).indexOf (name) + 1; }
    int outputPosition (const juce::String& name) { return ports().currentDeviceNames (false).indexOf (name) + 1; }

    // Opens the simulated instrument's input and output, as the port panel would.
    void openZervaPorts()
    {
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
        engine->selectInputPort (inputPosition ("Zerva USB MIDI"));
    }

    juce::String sentAfter (const std::function<void()>& send) { return sentWhile (zerva, *engine, send); }

    void TearDown() override { engine = nullptr; }

    TempHome home;
    LoopbackMidiBackend devices;
    MidiDeviceBackend::ScopedOverride useDevices{ devices };
    SimulatedZerva other{ devices, "Other Synth" };
    SimulatedZerva zerva{ devices };
    std::unique_ptr<MidiCntrState> engine;
};
