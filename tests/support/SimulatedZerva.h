#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "LoopbackMidi.h"
#include "format/FormatTestBytes.h"
#include "model/SubObjZone.h"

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
    static constexpr Model zerva{ 0x46, 0x00, 0x03, 0x00 };
    static constexpr Model ulmaro{ 0x46, 0x00, 0x02, 0x00 }; // a sibling of the same family: known, not the target

    // Adds an input and an output device of the given name to the backend and sits behind them.
    SimulatedZerva (LoopbackMidiBackend& backend, const juce::String& deviceName = "Zerva USB MIDI");

    // The names of the two devices as the program lists them: the input it hears the
    // instrument on and the output it sends to. Interfaces with several ports often name the
    // two sides of one connection differently, so only that one pair of ports reaches it.
    struct DeviceNames
    {
        juce::String input, output;
    };
    SimulatedZerva (LoopbackMidiBackend& backend, const DeviceNames& names);
    ~SimulatedZerva();

    // How the instrument misbehaves when it answers with System Exclusive messages.
    enum class Misbehaviour
    {
        none,
        truncateReplies,     // every reply loses its second half, F7 included
        dropSysexEnd,        // every reply arrives without its F7
        realTimeInsideSysex, // every reply arrives in two pieces with a clock byte between
        otherManufacturer,   // every reply carries manufacturer 0x08
        otherFamily,         // every reply carries the maker's bytes of another family: 07 45 03
        otherModel           // every reply carries the maker's bytes of another model: 07 46 02
    };

    void setSilent (bool silent);
    // Answers this many more of the program's requests, then falls silent, as an instrument
    // switched off or unplugged in the middle of a session.
    void fallSilentAfterAnswering (int requests);
    void answerAs (Model model);
    void misbehave (Misbehaviour how);

    // Sends a message to the program.
    void send (const Bytes& bytes);
    // Sends the unfinished part of a System Exclusive message, as the system's MIDI service
    // does when a message is cut off: the program hears of it through its partial callback.
    void sendPartialSysex (const Bytes& bytes);

    // As a player on the instrument would (channels 0-15).
    void playProgramChange (int channel, int program);
    // Waits until the program has taken in every message sent so far (not the later answers).
    bool waitUntilHeard (int timeoutMs = 5000);
    // Program changes on one channel as a player turning the instrument's dial would send
    // them: one after the other, gapMs apart (the program hears them at those times while the
    // test goes on). The channel ends on the last one.
    void playProgramBurst (int channel, const std::vector<int>& programs, int gapMs);
    void playController (int channel, int controller, int value);
    void playNote (int channel, int note, int velocity);
    void playPitchBend (int channel, int value);
    // Many controller messages at once.
    void flood (int count);

    // What a channel plays with after the program's messages and the player's moves: the last
    // value of a controller, and of a mixer-strip setting (strip position k: 3 AUX 1 chain,
    // 4 AUX 1 send, 9 pan, 10 level, ...) taken from the parameter changes that address it.
    // Nothing until one arrived.
    std::optional<int> controllerValue (int channel, int controller) const;
    std::optional<int> stripValue (int channel, int position) const;

    // The instrument's own state.
    int channelProgram (int channel) const;
    void setChannelProgram (int channel, int program);
    int currentSetup() const;
    // What the instrument now plays: the channel's program and the current setup as stored,
    // with the layers and zones the program has sent it since (object data messages) put in.
    Bytes channelProgramBytes (int channel) const;
    Bytes currentSetupBytes() const;
    // Zone z (0-15) of the current setup as the instrument holds it now.
    Bytes setupZoneBytes (int zone) const;
    // Makes the channel's program claim count layers (its layer count byte), as a damaged or
    // future program might; the instrument still answers with the 32 layers it can hold.
    void setLayerCount (int channel, int count);
    // How often the program asked for the channel's program (F0 07 46 03 00 02 00 00 ch 00 00 00 F7).
    int programRequestsFor (int channel) const;
    // The zone count of the current setup as the instrument holds it now.
    int setupZoneCount() const;
    // Makes the instrument hold these bytes as setup number (an unusual setup: no zones, say).
    void setSetupBytes (int number, const juce::MemoryBlock& data);
    // The zone commands the instrument has carried out (9 duplicate, 10 delete), with their zone.
    std::vector<std::pair<int, int>> zoneCommands() const;
    // 1 Program mode, 2 Multi mode, as the program last set it.
    int playingMode() const;

    // Replies as the instrument sends them; public so that tests can feed them on their own.
    Bytes programLayerReply (int channel, int layer) const;
    Bytes channelProgramsReply() const;
    Bytes setupHeaderReply() const;
    Bytes setupCommonReply() const;
    Bytes setupZoneReply (int zone) const;

    //==============================================================================
    // Object transfers. The instrument's memory holds the factory programs, setups and FX
    // chains, with whatever a test or a store puts over them. A record is kept as a bank holds
    // it: a 20-byte name first (algorithms have none), then the object's data.
    void setObject (int type, int number, const Bytes& record);
    void removeObject (int type, int number);
    // The record under a number; nothing when the instrument has no such object.
    std::optional<Bytes> objectRecord (int type, int number) const;

    // How the instrument misbehaves in transfers.
    void refuseObject (int type, int number, int nackCode); // status nackCode for its request; 0 answers again
    void announceZeroSize (int type, int number);           // its info says 0 bytes
    void sendStrayBlocks (bool stray);     // before each data block, one of another number and one at another offset
    void duplicateBlocks (bool twice);     // every data block arrives twice
    void setReplyDelay (int milliseconds); // every answer leaves this much later
    // While held, every answer waits, in order, however long the test takes meanwhile; the
    // release sends them all: a reply the program takes in after what it sent since its request.
    void holdReplies (bool hold);

    // Replies as the instrument sends them.
    Bytes objectInfoReply (int type, int number, int size, const Bytes& name) const;
    Bytes dataBlockReply (int type, int number, int offset, const Bytes& data) const;
    static Bytes statusReply (int code);

    std::vector<Bytes> received() const;
    void clearReceived();
    // Waits until the program has sent at least count messages, or the time is up.
    bool waitForReceived (size_t count, int timeoutMs = 5000) const;
    // Messages the instrument has answered in full: a message a test sends after this count
    // has grown reaches the program after every reply to them.
    int answeredCount() const noexcept { return answered.load(); }
    // The last value a parameter table edit sent for an entry of a channel's program (field 1
    // the entry value, 2 its controller number); nothing when none was sent.
    std::optional<int> tableEdit (int channel, int entry, int field) const;
    // The last value the program sent for a parameter of a channel: its address is the send
    // mode, part, kind, block and field, as the seven-controller run carries them.
    using ParameterAddress = std::array<int, 5>;
    std::optional<int> parameterSent (int channel, const ParameterAddress& address) const;
    // The value of the strip parameter a channel last received, by its five address bytes;
    // nothing when none came. The chain of FX slot 0 (Insert), 1 (AUX 1) or 2 (AUX 2) is one.
    using StripAddress = ParameterAddress;
    std::optional<int> stripParameter (int channel, const StripAddress& address) const;
    std::optional<int> fxChain (int channel, int slot) const;

    //==============================================================================
    // The arpeggiator of each channel's program, kept as the program reads it: 4 header bytes,
    // then the settings. The parameters the program sends change it, a preset sent to it
    // replaces it, and the arp request (program data, sub-command 6) reads it.
    Bytes arpRecord (int channel) const;
    void setArpRecord (int channel, const Bytes& record);
    // The record that preset n loads: every third preset a step sequence of 8 + n % 13 steps.
    static Bytes arpPresetRecord (int preset);
    Bytes arpReply (int channel) const;
    // How the instrument answers the arp request.
    enum class ArpAnswer
    {
        record,           // the channel's record
        otherChannel,     // first the next channel's record, then the asked one
        withLayerReplies, // the record with two layer replies right behind it
        shortSteps,       // a step record cut off before its step count
        nothing
    };
    void answerArpRequestsWith (ArpAnswer how);

    const juce::String inputId, outputId;

private:
    std::vector<Bytes> answerArpRequest (int channel);
    void followArpParameter (int channel, const std::array<int, 7>& address, int value); // under the mutex
    std::map<int, Bytes> arpRecords;
    ArpAnswer arpAnswer = ArpAnswer::record;

    void receive (const juce::MidiMessage& message);
    Bytes identityReply() const;
    std::vector<Bytes> answersTo (const Bytes& message);
    void sendReply (const Bytes& reply);
    juce::MemoryBlock programBytes (int program) const;
    juce::MemoryBlock setupBytes() const;
    juce::MemoryBlock editedProgram (int channel) const;
    void takeObjectData (const Bytes& message);
    std::optional<std::vector<Bytes>> transferAnswers (const Bytes& message);
    std::vector<Bytes> answerObjectRequest (int type, int number);
    std::vector<Bytes> answerChunkRead (int type, int number, int offset, int size);
    void storeNamed (const Bytes& message);

    LoopbackMidiBackend& backend;
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<Bytes> log;
    std::atomic<int> answered{ 0 };
    bool silent = false;
    int answersLeft = -1; // counts down to silence; negative: no limit
    Model model = zerva;
    Misbehaviour misbehaviour = Misbehaviour::none;
    int channelPrograms[16]{};
    int setup = 1;
    // Edits the program sent in, per channel and program, and per setup.
    std::map<std::pair<int, int>, juce::MemoryBlock> programEdits;
    std::map<int, juce::MemoryBlock> setupEdits;
    int mode = 1;

    struct ParameterRun
    {
        std::array<int, 7> bytes{};
        int count = 0;
    };
    ParameterRun parameterRuns[16];
    void followParameterChange (const Bytes& message); // under the mutex
    std::map<std::pair<int, int>, int> tableEdits;     // (channel, entry x 4 + field) -> value
    std::map<std::pair<int, ParameterAddress>, int> parametersSent;

    // The live values of the channels (SimulatedZervaLive.cpp), under the mutex.
    void followController (const Bytes& message);
    void followStripParameter (int channel, const std::array<int, 7>& run, int value);
    void turnOwnController (int channel, int controller, int value);
    std::map<std::pair<int, int>, int> controllerValues; // (channel, controller)
    std::map<std::pair<int, int>, int> stripValues;      // (channel, strip position)
    // A program parameter the program sent goes into the channel's program (under the mutex).
    void applyProgramParameter (int channel, const std::array<int, 7>& address, int value);
    std::optional<ParameterRun> completedRun; // the run the last message completed
    // A zone parameter change (address 5, zone, kind, 0, field) goes into the current setup.
    void applyZoneParameter (const ParameterRun& run);
    // A common parameter change (address 4, part 0, kind, block, field) goes into the current
    // setup's common bytes.
    void applyCommonParameter (const ParameterRun& run);
    // The model's zone accessor that writes those fields. A zone object is a component, so it
    // is made and destroyed with the instrument on the test's thread, never on the MIDI thread
    // that uses it; zoneEditLock keeps one zone edit at a time.
    juce::CriticalSection zoneEditLock;
    subObjZone zoneEditor{ zoneEditLock };

    // The remote command controllers (115 first, 119 last) of the setup editor's zone commands.
    struct CommandRun
    {
        std::array<int, 9> bytes{};
        int count = 0;
    };
    CommandRun commandRun;
    std::vector<std::pair<int, int>> takenZoneCommands;
    // Returns the finished command and its value, under the mutex.
    std::optional<std::pair<int, int>> followRemoteCommand (const Bytes& message);
    void applyZoneCommand (int command, int zone);

    using ObjectKey = std::pair<int, int>;
    std::map<ObjectKey, std::optional<Bytes>> storedObjects; // nothing = removed
    std::map<ObjectKey, int> refusals;
    std::map<ObjectKey, bool> zeroSized;
    bool strayBlocks = false;
    bool doubledBlocks = false;
    int replyDelayMs = 0;
    bool repliesHeld = false;
    std::vector<Bytes> heldReplies;
};

// Frames a payload as one of the instrument's data messages: F0 07 46 03 00 command 00 00
// channel sub index 01, the bytes packed 7-bit, F7.
using FormatTestBytes::instrumentDataMessage;
