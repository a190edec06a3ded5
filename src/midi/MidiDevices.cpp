/*
 * Adapts JUCE's MIDI devices to the port interfaces and decides which backend current() hands out.
 * One atomic pointer, shared by current() and ScopedOverride, names a replacement; while it is
 * null, a single system backend serves the callers. An opened device is moved into a small port
 * object that owns it, so deleting the port closes the device.
 */
#include "MidiDevices.h"

namespace
{
    class JuceInputPort final : public MidiInputPort
    {
    public:
        explicit JuceInputPort (std::unique_ptr<juce::MidiInput> in)
            : input (std::move (in))
        {
        }
        void start() override { input->start(); }
        void stop() override { input->stop(); }

    private:
        std::unique_ptr<juce::MidiInput> input;
    };

    class JuceOutputPort final : public MidiOutputPort
    {
    public:
        explicit JuceOutputPort (std::unique_ptr<juce::MidiOutput> out)
            : output (std::move (out))
        {
        }
        void startBackgroundThread() override { output->startBackgroundThread(); }
        void sendBlockOfMessages (const juce::MidiBuffer& block, double startMs, double rate) override
        {
            // JUCE sends timed blocks from its background thread, so startBackgroundThread() has
            // to come first.
            output->sendBlockOfMessages (block, startMs, rate);
        }

    private:
        std::unique_ptr<juce::MidiOutput> output;
    };

    std::atomic<MidiDeviceBackend*> overrideBackend{ nullptr };
} // namespace

MidiDeviceBackend& MidiDeviceBackend::current()
{
    if (auto* replacement = overrideBackend.load())
        return *replacement;
    static JuceMidiBackend system;
    return system;
}

// The exchange keeps the pointer it displaces, so overrides nest: with A then B installed, B's
// destructor brings A back. Destroy them in reverse order and before the backends they name, which
// nothing here owns.
MidiDeviceBackend::ScopedOverride::ScopedOverride (MidiDeviceBackend& replacement)
    : previous (overrideBackend.exchange (&replacement))
{
}

MidiDeviceBackend::ScopedOverride::~ScopedOverride() { overrideBackend = previous; }

juce::Array<juce::MidiDeviceInfo> JuceMidiBackend::availableInputs() { return juce::MidiInput::getAvailableDevices(); }
juce::Array<juce::MidiDeviceInfo> JuceMidiBackend::availableOutputs()
{
    return juce::MidiOutput::getAvailableDevices();
}

// JUCE opens an input stopped: the callback gets nothing until start() is called on the returned
// port.
std::unique_ptr<MidiInputPort> JuceMidiBackend::openInput (const juce::String& identifier,
                                                           juce::MidiInputCallback* callback)
{
    if (auto input = juce::MidiInput::openDevice (identifier, callback))
        return std::make_unique<JuceInputPort> (std::move (input));
    return nullptr;
}

std::unique_ptr<MidiOutputPort> JuceMidiBackend::openOutput (const juce::String& identifier)
{
    if (auto output = juce::MidiOutput::openDevice (identifier))
        return std::make_unique<JuceOutputPort> (std::move (output));
    return nullptr;
}
