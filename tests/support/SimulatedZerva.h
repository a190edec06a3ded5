#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "LoopbackMidi.h"

using Bytes = std::vector<uint8_t>;

juce::String hexOf (const Bytes& bytes);
Bytes bytesOf (const juce::MidiMessage& message);

// A simulated instrument behind a pair of loopback devices. It records every message the
// program sends it and answers as the instrument would; a test can make it misbehave.
class SimulatedZerva final
{
public:
    struct Model
    {
        uint8_t familyLsb, familyMsb, memberLsb, memberMsb;
    };
    static constexpr Model zerva { 0x46, 0x00, 0x03, 0x00 };

    // Adds an input and an output device of the given name to the backend and sits behind them.
    SimulatedZerva (LoopbackMidiBackend& backend, const juce::String& deviceName = "Zerva USB MIDI");
    ~SimulatedZerva();

    void setSilent (bool silent);
    void answerAs (Model model);

    // Sends a message to the program, as a player on the keys would.
    void send (const Bytes& bytes);

    std::vector<Bytes> received() const;
    void clearReceived();
    // Waits until the program has sent at least count messages, or the time is up.
    bool waitForReceived (size_t count, int timeoutMs = 5000) const;

    const juce::String inputId, outputId;

private:
    void receive (const juce::MidiMessage& message);
    Bytes identityReply() const;

    LoopbackMidiBackend& backend;
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<Bytes> log;
    bool silent = false;
    Model model = zerva;
};
