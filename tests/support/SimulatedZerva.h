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

    // How the instrument misbehaves when it answers with System Exclusive messages.
    enum class Misbehaviour
    {
        none,
        truncateReplies,      // every reply loses its second half, F7 included
        dropSysexEnd,         // every reply arrives without its F7
        realTimeInsideSysex,  // every reply arrives in two pieces with a clock byte between
        otherManufacturer     // every reply carries manufacturer 0x08
    };

    void setSilent (bool silent);
    void answerAs (Model model);
    void misbehave (Misbehaviour how);

    // Sends a message to the program.
    void send (const Bytes& bytes);
    // Sends the unfinished part of a System Exclusive message, as the system's MIDI service
    // does when a message is cut off: the program hears of it through its partial callback.
    void sendPartialSysex (const Bytes& bytes);

    // As a player on the instrument would (channels 0-15).
    void playProgramChange (int channel, int program);
    void playController (int channel, int controller, int value);
    void playNote (int channel, int note, int velocity);
    void playPitchBend (int channel, int value);
    // Many controller messages at once.
    void flood (int count);

    // The instrument's own state.
    int channelProgram (int channel) const;
    void setChannelProgram (int channel, int program);
    int currentSetup() const;

    // Replies as the instrument sends them; public so that tests can feed them on their own.
    Bytes programLayerReply (int channel, int layer) const;
    Bytes channelProgramsReply() const;
    Bytes setupHeaderReply() const;
    Bytes setupCommonReply() const;
    Bytes setupZoneReply (int zone) const;

    std::vector<Bytes> received() const;
    void clearReceived();
    // Waits until the program has sent at least count messages, or the time is up.
    bool waitForReceived (size_t count, int timeoutMs = 5000) const;

    const juce::String inputId, outputId;

private:
    void receive (const juce::MidiMessage& message);
    Bytes identityReply() const;
    std::vector<Bytes> answersTo (const Bytes& message);
    void sendReply (const Bytes& reply);
    juce::MemoryBlock programBytes (int program) const;
    juce::MemoryBlock setupBytes() const;

    LoopbackMidiBackend& backend;
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<Bytes> log;
    bool silent = false;
    Model model = zerva;
    Misbehaviour misbehaviour = Misbehaviour::none;
    int channelPrograms[16] {};
    int setup = 1;
};

// Frames a payload as one of the instrument's data messages: F0 07 46 03 00 command 00 00
// channel sub index 01, the bytes packed 7-bit, F7.
Bytes instrumentDataMessage (int command, int channel, int subCommand, int index, const Bytes& data);
