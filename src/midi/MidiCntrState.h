#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include <juce_audio_devices/juce_audio_devices.h>

#include "../model/BankLoading.h"
#include "../model/PlugBank.h"
#include "../controlmap/ControlMap.h"
#include "../model/ModelFaces.h"
#include "../model/QorClass.h"
#include "../skin/FeelAndLook.h"
#include "../skin/StsResor.h"
#include "../events/ControlEvent.h"
#include "../events/ParameterPort.h"
#include "EngineServices.h"
#include "ChannelTable.h"
#include "EventQueues.h"
#include "MIDI_OUTListener.h"
#include "MidiPortHolder.h"
#include "../format/SysexDispatch.h"
#include "OneShotTimer.h"
#include "RequestTemplates.h"
#include "SetupRepliesBehindEdits.h"

// The MIDI engine and root of the object model: one per processor. Screens reach the model, the
// parameter port and the few senders they use through its EngineServices face only.
class MidiCntrState : public juce::MidiInputCallback,
                      public MIDI_OUTListener,
                      public ParameterPort,
                      public EngineServices
{
public:
    static constexpr int inputMuteMilliseconds = 2000;

    MidiCntrState();
    ~MidiCntrState() override;

    // One-time start-up: settings, banks, setup 1 and program 1 on every channel. The banks are
    // read and indexed on threads of their own while the settings load: the reads given, begun
    // sooner, or else reads begun here. With banksLater, the banks stay with their reads, and
    // the saved ports closed, until installStartUpBanks: an editor can be made and shown
    // meanwhile.
    void initialise (std::unique_ptr<StartUpBankReads> reads = nullptr, bool banksLater = false);

    // Installs the start-up banks, waiting for whatever is still being read; then selects each
    // channel's program and opens the saved ports, so that the input thread never meets a bank
    // still being read. True when it did so now, false when the banks were already in.
    bool installStartUpBanks();
    bool startUpBanksInstalled() const noexcept { return banksBeingRead == nullptr; }

    // Mode 0 loads the settings list from its file (a damaged one is set aside and the defaults
    // written in its place), mode 1 saves it: the entries this session changed over whatever
    // the file holds now, which another instance may have written meanwhile.
    void loadOrSaveSettings (int mode);
    void setDefaultSettings();
    void loadFavorites() override;
    // Replaces the favourites file with the favourites block, when the block has the file's
    // one length (96 bytes); false when nothing was written.
    bool saveFavorites() override;

    // Writes the settings and the user bank files that changed, as the program does when it
    // closes, and returns the files that could not be written (their previous versions are
    // kept). Files left unread at start are not written. Safe to call more than once.
    juce::Array<FileProblem> saveFilesAtShutdown();

    // The files of this session that could not be read or written.
    FileProblems& getFileProblems() noexcept { return qor.fileProblems; }

    // Ignores all MIDI input for the given time, counted from this call.
    void startInputMute (int milliseconds = inputMuteMilliseconds);

    // Makes a program (from 1) the current program of a channel (0-15): its bytes go to the
    // channel's edit buffer, its strip values to the control map, and its parameter lists are
    // rebuilt. Selecting the channel's current program again does nothing. Sends nothing.
    void selectChannelProgram (int program, int channel);

    // Rebuilds a channel's parameter lists from its program and the FX chains of its three
    // slots (0 for none), and names its controller rows after the program's parameters.
    void applyChannelFxChains (int channel, int insert, int aux1, int aux2);

    // A copy of the controllers a channel's program assigns, one list per table subsystem
    // ("Synth", "Aux 1", "Aux 2", "Prg Insert"); taken under the buffer's lock, since the input
    // thread rebuilds them when the instrument changes the program. Empty lists for a channel
    // outside 0-15.
    std::array<juce::Array<int>, 4> programControllerLists (int channel) const override;

    //==============================================================================
    // MIDI input (on the input's own thread)
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* bytes, int numBytes,
                                    double timestamp) override;

    // A controller's value into its control-map row (channel 0-15); announces only a change.
    void storeControllerValue (int channel, int controller, int value);
    // Note on, note off and all-notes-off into the note table and the event queue.
    void handleNote (const juce::MidiMessage& message);

    // One whole System Exclusive message from the input, F0 to F7.
    void dispatchSysex (const std::vector<uint8_t>& message);

    // The note table, guarded by the listener lock: the input writes it while the processor
    // resets it.
    void resetNoteTable();
    bool isNoteHeld (int note) const;

    // The name of the device that answered the identity request last (input thread writes).
    juce::String getDeviceName() const;
    void setDeviceName (const juce::String& name);

    //==============================================================================
    // Row values of the control map
    // Sets a row with the side effects of its type, sends it when asked, and announces it.
    void setRowValue (int row, int value, bool transmit) override;
    // Sends a value as a row, in the form its type requires; changes nothing.
    void transmitRow (int row, int value);
    // The menu of a row's values by their texts, for a screen to show: an item's id is its
    // value plus valueMenuIdOffset (a dismissed menu's 0 stands for -1000). Message thread only.
    juce::PopupMenu rowValueMenu (int row);

    // A screen that shows a value menu takes the user's choice from here when a test put an
    // answer in (the chosen item id, 0 for dismissed), and shows a real pop-up menu otherwise.
    ValueMenuRunner valueMenuRunner;

    //==============================================================================
    // Instrument System Exclusive senders
    // Sends bytes in the placeholder layout (four bytes the frame replaces, command at 4,
    // the caller's F7 last); a block that does not fit the frame is refused.
    void sendSysex (const void* data, int size) override;
    // The write dialog's store request with the destination number and name.
    void sendNameMessage (int command, int number, int part, const juce::String& name);
    // Arms the mailbox for one object and asks for it: kind 2 program, 11 setup.
    void requestObject (int kind, int number);
    void sendCategoryParameter (int channel, int element, int value) override;
    // Puts a zone into the setup edit buffer and sends it as zone zoneIndex. False, with
    // nothing stored or sent, for an empty zone or an index beyond the setup's zones.
    bool storeZone (const juce::MemoryBlock& zone, int zoneIndex) override;

    //==============================================================================
    // Ports
    void openPort (bool input, int index) override;

    // Choose a port by its 1-based position in the system's list; 0 is "NONE".
    void selectInputPort (int index);
    void selectOutputPort (int index);

    // Mode 0 reads the ports file into the port names (writing it first when missing, or when
    // a damaged one was set aside),
    // mode 1 writes it. Another instance may have saved the file meanwhile: a write keeps its
    // choice of the port this session left alone, and tells where both chose (this one's stands).
    std::optional<FileProblem> loadOrSavePorts (int mode);
    std::optional<FileProblem> writePortsFile();

    // Closes the input, then the output, and deletes the port holder. The main editor does
    // this when it closes; the engine does it last of all if nobody did.
    void closePorts();

    MidiPortHolder* getPortHolder() noexcept { return portHolder.get(); }

    //==============================================================================
    // Events towards the user interface
    void postMidiEvent (uint32_t word);
    void postRowEvent (int row, int value);
    void addStateListener (stateListener* listener);
    void removeStateListener (stateListener* listener);

    EventQueue<uint32_t> midiEventQueue;
    EventQueue<ControlEvent::Word> rowEventQueue;

    //==============================================================================
    // Small senders (channels 1-16; 0 counts as 1)
    void sendNoteOn (int channel, int note, int velocity) override;
    void sendNoteOff (int channel, int note) override;
    void sendModWheel (int channel, int value);
    void sendPitchBend (int channel, int value);
    void sendIdentityRequest();

    // A parameter change on the address's channel 0-15 as seven controller messages. With a
    // selector other than 0, the few parameters the program keeps packed several to a byte are
    // updated in the channel's edit buffer first, and the tempo parameter can ask for the
    // instrument's tempo.
    void sendParameter (const ParamAddress& address, int value);

    // The parameter controls' port: sends through sendParameter, reads and writes the setup
    // edit buffer, and formats values with the bank engine's value texts. A binding that names
    // where the edit buffer keeps its value has the edit written there, once, after the sends.
    void sendParamValue (const ParamBinding& binding, int value) override;
    std::optional<int> readSetupParam (const ParamAddress& address, int zone) override;
    void writeSetupParam (const ParamAddress& address, int zone, int value) override;
    juce::String paramValueText (int formatCode, int value) const override;

    // A remote command of the setup editor (duplicate or delete the current zone).
    void sendRemoteCommand (int command, int value) override;

    //==============================================================================
    // What screens see of the engine
    ProgramBuffers& programBuffers() noexcept override { return programBufferFace; }
    const ProgramBuffers& programBuffers() const noexcept override { return programBufferFace; }
    SetupBuffer& setupBuffer() noexcept override { return setupBufferFace; }
    BankListings& listings() noexcept override { return bankListingFace; }
    FileProblems& fileProblems() noexcept override { return qor.fileProblems; }
    ControlMap& controls() noexcept override { return controlMap; }
    juce::MemoryBlock& favouriteSlots() noexcept override { return favourites; }
    ParameterPort& parameters() noexcept override { return *this; }
    FeelAndLook& panelLook() noexcept override { return skin; }
    StsResor& controlImages() noexcept override { return skinImages; }
    int currentChannelNumber() const noexcept override { return currentChannel.load(); }
    void selectCurrentChannel (int channel) override;
    bool isTransferring() const noexcept override { return transferFlag.load(); }
    int transferObjectNumber() const noexcept override;
    bool outputOpen() const noexcept override;
    const ValueMenuRunner& valueMenuAnswers() const noexcept override { return valueMenuRunner; }
    std::unique_ptr<ObjectTransferExchange> makeObjectTransfer() override;
    std::unique_ptr<WriteExchange> makeWriteExchange (int objectType, int channel) override;
    std::unique_ptr<TransferMode> makeTransferMode() override;
    std::unique_ptr<PortScan> makePortScan() override;

    StsResor skinImages;
    juce::StringArray portNames;
    // The port names and the ports file's names when the two last agreed (read or written).
    juce::StringArray portNamesAsFound, portsFileAsFound;
    juce::MemoryBlock favourites;
    double sampleRate = 44100.0;
    int blockSize = 0;
    GrowableList<int> optionValues;
    int sampleRateIndex = 0;
    std::atomic<int> currentChannel{ 0 };
    std::atomic<bool> transferFlag{ false };
    std::atomic<bool> inputMuteFlag{ false };
    // The host's current program (0-63) and the playing mode last set by an arrangement or a
    // mode switch (1 Program mode, 2 Multi mode). A host writes them on threads of its own.
    std::atomic<int> currentArrangement{ 0 };
    std::atomic<int> cachedPlayingMode{ 1 };
    juce::StringArray settings;
    // The settings and favourites as this session found them: a save puts only the entries the
    // session changed over the file, which another instance may have saved meanwhile.
    juce::StringArray settingsAsFound;
    juce::MemoryBlock favouritesAsFound;
    ControlMap controlMap;

    GrowableList<int> bankSelectLsb;
    GrowableList<int> programChangeNumber;
    GrowableList<int> processorTableA;
    GrowableList<int> processorTableB;
    GrowableList<int> currentProgram;
    GrowableList<int> furtherTableA;
    GrowableList<int> furtherTableB;
    GrowableList<int> lastSelectedProgram;

    QorClass qor;
    // The bank engine as the processor, its sessions and the tests reach it; screens see only
    // its faces.
    QorClass& model() noexcept { return qor; }
    const QorClass& model() const noexcept { return qor; }
    PlugBank plugBank;
    FeelAndLook skin;

    std::atomic<bool> portScanFlag{ false };
    std::atomic<bool> instrumentIdentified{ false };
    GrowableList<int> noteTable;
    mutable juce::CriticalSection listenerLock;

private:
    ProgramBuffersOf programBufferFace{ qor };
    SetupBufferOf setupBufferFace{ qor };
    BankListingsOf bankListingFace{ qor };

    std::optional<FileProblem> writeSettingsFile();
    void handleIdentityReply (const std::vector<uint8_t>& message);
    void storeDataReply (const SysexDispatch::DataReply& reply);
    void compareChannelPrograms();
    void handleProgramChange (int channel, int programNumber);
    void gatherSysex (const juce::uint8* bytes, int size, bool starts);
    void sendSysexBody (const std::vector<uint8_t>& body);
    // storePackedBytes false: the packed bytes are read for the value to send, not written.
    void sendParameter (const ParamAddress& address, int value, bool storePackedBytes);
    void keepEdit (const ParamBinding& binding, int value);

    juce::String deviceName;
    mutable juce::SpinLock deviceNameLock;

    // The setup's common bytes the player edited while the instrument owed the editor its
    // header or common part: the answer, older than the edit, takes the player's value.
    SetupRepliesBehindEdits setupRepliesBehindEdits;

    // Input thread only; the lock keeps a direct call from another thread (tests, fuzzing)
    // from meeting the input's own use.
    SysexDispatch::GatherBuffer sysexGather;
    juce::SpinLock gatherLock;

    // Held for a whole program selection: the MIDI input thread selects programs too.
    juce::CriticalSection channelProgramLock;
    std::unique_ptr<MidiPortHolder> portHolder;
    // The start-up banks' reads until they are installed.
    std::unique_ptr<StartUpBankReads> banksBeingRead;
    juce::Array<stateListener*> stateListeners;
    OneShotTimer inputMuteTimer;

    void openSavedPort (bool input);
    void sendShortMessage (int status, int channel, int data1, int data2);
    void notifyListeners();
    void resetChannelTables();
    void applySavedChannel();
    void applyOptions();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCntrState)
};
