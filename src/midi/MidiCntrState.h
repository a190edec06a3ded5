#pragma once

#include <atomic>

#include <juce_audio_devices/juce_audio_devices.h>

#include "../app/PlugBank.h"
#include "../controlmap/ControlMap.h"
#include "../model/QorClass.h"
#include "../widgets/FeelAndLook.h"
#include "../widgets/StsResor.h"
#include "../widgets/ControlEvent.h"
#include "ChannelTable.h"
#include "EventQueues.h"
#include "MIDI_OUTListener.h"
#include "MidiPortHolder.h"

// The MIDI engine and root of the object model: one per processor. Every screen reaches the
// banks, edit buffers, settings and senders through it.
class MidiCntrState : public juce::MidiInputCallback,
                      private juce::Timer,
                      public MIDI_OUTListener
{
public:
    static constexpr int inputMuteMilliseconds = 2000;

    MidiCntrState();
    ~MidiCntrState() override;

    // One-time start-up: settings, banks, setup 1 and program 1 on every channel.
    void initialise();

    // Mode 0 loads the settings list from its file, mode 1 saves it.
    void loadOrSaveSettings (int mode);
    void setDefaultSettings();
    void loadFavorites();

    // Writes the settings and the user bank files, as the program does when it closes.
    void saveFilesAtShutdown();

    // Ignores all MIDI input for the given time, counted from this call.
    void startInputMute (int milliseconds = inputMuteMilliseconds);

    // Makes a program (from 1) the current program of a channel (0-15): its bytes go to the
    // channel's edit buffer, its strip values to the control map, and its parameter lists are
    // rebuilt. Selecting the channel's current program again does nothing. Sends nothing.
    void selectChannelProgram (int program, int channel);

    // Rebuilds a channel's parameter lists from its program and the FX chains of its three
    // slots (0 for none), and names its controller rows after the program's parameters.
    void applyChannelFxChains (int channel, int insert, int aux1, int aux2);

    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    //==============================================================================
    // Ports
    void openPort (bool input, int index) override;
    void portListenerSpare() override {}

    // Choose a port by its 1-based position in the system's list; 0 is "NONE".
    void selectInputPort (int index);
    void selectOutputPort (int index);

    // Mode 0 reads the ports file into the port names (writing it first when missing),
    // mode 1 writes it.
    void loadOrSavePorts (int mode);
    void writePortsFile();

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
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    void sendModWheel (int channel, int value);
    void sendPitchBend (int channel, int value);
    void sendIdentityRequest();

    // A parameter change on channel 0-15 as seven controller messages. With a selector other
    // than 0, the few parameters the program keeps packed several to a byte are updated in the
    // channel's edit buffer first, and the tempo parameter can ask for the instrument's tempo.
    void sendParameter (int selector, int sendMode, int channel, int part, int kind, int block, int field, int value);

    // A remote command of the setup editor (duplicate or delete the current zone).
    void sendRemoteCommand (int command, int value);

    StsResor skinImages;
    juce::StringArray portNames;
    juce::MemoryBlock favourites;
    double sampleRate = 44100.0;
    int blockSize = 0;
    juce::String deviceName;
    GrowableList<int> optionValues;
    int sampleRateIndex = 0;
    std::atomic<int> currentChannel { 0 };
    std::atomic<bool> transferFlag { false };
    std::atomic<bool> inputMuteFlag { false };
    int currentArrangement = 0;
    juce::StringArray settings;
    int currentScreen = 0;
    int previousScreen = 0;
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
    PlugBank plugBank;
    FeelAndLook skin;

    std::atomic<bool> portScanFlag { false };
    std::atomic<bool> instrumentIdentified { false };
    GrowableList<int> noteTable;
    juce::CriticalSection listenerLock;

private:
    // Held for a whole program selection: the MIDI input thread selects programs too.
    juce::CriticalSection channelProgramLock;
    std::unique_ptr<MidiPortHolder> portHolder;
    juce::Array<stateListener*> stateListeners;

    void timerCallback() override;
    void openSavedPort (bool input);
    void sendShortMessage (int status, int channel, int data1, int data2);
    void notifyListeners();
    void resetChannelTables();
    void applySavedChannel();
    void applyOptions();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCntrState)
};

// The character code of a one-character text among the codes 20 to 159; 32 for anything else.
int instrumentCharCode (const juce::String& text);
