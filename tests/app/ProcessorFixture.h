#pragma once

#include <gtest/gtest.h>

#include "app/DraxonAudioProcessor.h"
#include "midi/MidiEngineFixture.h"
#include "midi/PortsFile.h"
#include "model/FileLocations.h"
#include "support/HostThread.h"
#include "support/LoopbackMidi.h"
#include "support/SimulatedZerva.h"
#include "support/TempHome.h"

// A processor as a host would have it: started in a home of its own on loopback devices, with
// the saved ports leading to a simulated instrument, and a host thread to call it from.
class ProcessorFixture : public ::testing::Test
{
protected:
    ProcessorFixture()
    {
        programFolder().createDirectory();
        const auto ports = PortsFile::encode ({ "Zerva USB MIDI", "Zerva USB MIDI", "NONE" });
        portsFile().replaceWithData (ports.getData(), ports.getSize());
    }

    DraxonAudioProcessor& start()
    {
        processor = std::make_unique<DraxonAudioProcessor>();
        return *processor;
    }

    MidiCntrState& engine() { return processor->getEngine(); }
    int rowValue (int row) { return engine().controlMap.value (row); }

    // Everything the instrument received while send ran, as hex texts joined by blanks.
    juce::String sentAfter (const std::function<void()>& send) { return sentWhile (zerva, engine(), send); }

    void TearDown() override { processor = nullptr; }

    TempHome home;
    LoopbackMidiBackend devices;
    MidiDeviceBackend::ScopedOverride useDevices{ devices };
    SimulatedZerva zerva{ devices };
    HostThread host;
    std::unique_ptr<DraxonAudioProcessor> processor;
};
