#include <gtest/gtest.h>

#include <thread>

#include "midi/MidiDevices.h"
#include "support/ThreadWithDeadline.h"

namespace
{
    juce::StringArray identifiers (const juce::Array<juce::MidiDeviceInfo>& devices)
    {
        juce::StringArray ids;
        for (const auto& device : devices)
            ids.add (device.identifier);
        return ids;
    }
} // namespace

// The application reads the system's MIDI configuration on a thread of its own while the window
// is made, and the processor lists the devices on the message thread meanwhile or after: the two
// share the system's one configuration, and the listing comes out as it does alone.
TEST (SystemMidiConfiguration, ReadOnAnotherThreadWhileTheDevicesAreListedChangesNoListing)
{
    JuceMidiBackend system;
    const auto inputsAlone = identifiers (system.availableInputs());
    const auto outputsAlone = identifiers (system.availableOutputs());

    for (int round = 0; round < 3; ++round)
    {
        ThreadWithDeadline reader ([] { JuceMidiBackend::readSystemConfiguration(); });
        const auto inputs = identifiers (system.availableInputs());
        const auto outputs = identifiers (system.availableOutputs());
        ASSERT_TRUE (reader.endsWithin()) << "the configuration's read never ended";
        EXPECT_EQ (inputs, inputsAlone);
        EXPECT_EQ (outputs, outputsAlone);
    }
    JuceMidiBackend::readSystemConfiguration();
    EXPECT_EQ (identifiers (system.availableInputs()), inputsAlone);
}
