#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "midi/MidiDevices.h"

// Delivers messages one after the other on a thread of its own, each when it falls due.
class SerialDeliverer final
{
public:
    using Sink = std::function<void (const juce::MidiMessage&)>;

    explicit SerialDeliverer (Sink sink);
    ~SerialDeliverer();

    void start();
    // Once stop returns, the sink is not called any more.
    void stop();
    void post (const juce::MidiMessage& message, double dueMs);
    // Waits until every message posted so far has been handed to the sink and the sink has
    // returned; false when the time is up first.
    bool waitUntilDelivered (int timeoutMs);

private:
    void run();

    Sink sink;
    std::mutex mutex;
    std::condition_variable wake, delivered;
    std::deque<std::pair<double, juce::MidiMessage>> pending;
    std::thread worker;
    bool running = false;
    bool delivering = false;
};

// MIDI devices that exist only in the test process. Each device has a name and an identifier
// like a system device; what the program sends on an output goes to that output's sink, and
// what a test (or the simulated instrument) puts on an input reaches the program's callback on
// the input's own thread, as the system's MIDI service would deliver it.
class LoopbackMidiBackend final : public MidiDeviceBackend
{
public:
    LoopbackMidiBackend() = default;
    ~LoopbackMidiBackend() override;

    void addInput (const juce::String& name, const juce::String& identifier);
    void addOutput (const juce::String& name, const juce::String& identifier);
    void removeInput (const juce::String& identifier);
    void removeOutput (const juce::String& identifier);

    // Where the messages the program sends on an output go (called on the output's thread).
    void connectOutput (const juce::String& identifier, SerialDeliverer::Sink sink);
    // Puts a message on an input, delayMs from now; dropped when the program has not opened
    // and started it.
    void sendToInput (const juce::String& identifier, const juce::MidiMessage& message, double delayMs = 0.0);
    // Reports the unfinished part of a System Exclusive message through the program's
    // partial-message callback, in order with the other messages of the input.
    void sendPartialToInput (const juce::String& identifier, const std::vector<uint8_t>& bytes);
    // Waits until the program's callback has had every message put on the input so far: a
    // test's burst then reaches the program whole before the message thread runs again.
    bool waitUntilInputDelivered (const juce::String& identifier, int timeoutMs);

    // Called on the sending thread each time the program sends on an output, before the message
    // goes on: a test acts at a moment of the program's own work that sends (the identity
    // request, sent as the editor is made). Nothing when null.
    void setWhenProgramSends (std::function<void()> call);

    int openInputCount (const juce::String& identifier) const;
    int openOutputCount (const juce::String& identifier) const;

    juce::Array<juce::MidiDeviceInfo> availableInputs() override;
    juce::Array<juce::MidiDeviceInfo> availableOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;

private:
    std::function<void()> whenProgramSends;
    class InputPort;
    class OutputPort;
    friend class InputPort;
    friend class OutputPort;

    void forgetInput (InputPort* port);
    void forgetOutput (OutputPort* port);
    void deliverFromOutput (const juce::String& identifier, const juce::MidiMessage& message);

    mutable std::mutex mutex;
    juce::Array<juce::MidiDeviceInfo> inputs, outputs;
    std::map<juce::String, SerialDeliverer::Sink> outputSinks;
    juce::Array<InputPort*> openInputs;
    juce::Array<OutputPort*> openOutputs;
};
