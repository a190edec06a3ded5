#pragma once

#include <atomic>

#include <juce_audio_devices/juce_audio_devices.h>

#include "../app/PlugBank.h"
#include "../model/QorClass.h"
#include "../widgets/FeelAndLook.h"
#include "../widgets/StsResor.h"
#include "ChannelTable.h"

// The MIDI engine and root of the object model: one per processor. Every screen reaches the
// banks, edit buffers, settings and senders through it.
class MidiCntrState : public juce::MidiInputCallback,
                      private juce::Timer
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

    // Copies a program from the program bank into a channel's edit buffer (channel 0-15).
    void selectChannelProgram (int channel, int program);

    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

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
    void timerCallback() override;
    void resetChannelTables();
    void applySavedChannel();
    void applyOptions();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCntrState)
};
