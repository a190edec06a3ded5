#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

// The program reaches MIDI devices only through this small interface, so that the same
// engine runs on the system's devices and, in tests, on loopback devices wired to a
// simulated instrument.

// An opened input: its messages go to the callback given at opening, on a thread of its own.
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual void start() = 0;
    // After stop returns, no callback of this input runs any more.
    virtual void stop() = 0;
};

// An opened output.
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    virtual void startBackgroundThread() = 0;
    // Queues the block; a message at sample position p leaves p / rate seconds after the
    // given millisecond counter, in time order and, at equal times, in the order queued.
    virtual void sendBlockOfMessages (const juce::MidiBuffer& block, double millisecondCounterToStartAt,
                                      double samplesPerSecond) = 0;
};

class MidiDeviceBackend
{
public:
    virtual ~MidiDeviceBackend() = default;

    virtual juce::Array<juce::MidiDeviceInfo> availableInputs() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> availableOutputs() = 0;

    // nullptr when the device cannot be opened.
    virtual std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                                      juce::MidiInputCallback* callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) = 0;

    // The backend the program uses: the system's devices, unless a test put another in place.
    static MidiDeviceBackend& current();

    // Puts a backend in place of the system's for the lifetime of this object.
    class ScopedOverride
    {
    public:
        explicit ScopedOverride (MidiDeviceBackend& replacement);
        ~ScopedOverride();

    private:
        MidiDeviceBackend* previous;
    };
};

// The system's devices through juce::MidiInput and juce::MidiOutput.
class JuceMidiBackend final : public MidiDeviceBackend
{
public:
    juce::Array<juce::MidiDeviceInfo> availableInputs() override;
    juce::Array<juce::MidiDeviceInfo> availableOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;
};
