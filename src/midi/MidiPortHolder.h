#pragma once

#include "MidiDevices.h"

// One device of the system's input or output list, with the port opened on it, if any.
// Entries are shared while a list is rebuilt, so that a device still present keeps its port.
class MidiDeviceListEntry final : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<MidiDeviceListEntry>;

    explicit MidiDeviceListEntry (const juce::MidiDeviceInfo& info)
        : deviceInfo (info)
    {
    }

    ~MidiDeviceListEntry() override
    {
        openOutput = nullptr;
        if (openInput != nullptr)
            openInput->stop();
        openInput = nullptr;
    }

    juce::MidiDeviceInfo deviceInfo;
    std::unique_ptr<MidiInputPort> openInput;
    std::unique_ptr<MidiOutputPort> openOutput;
};

// The system's MIDI ports: the device lists, the selected input and output, and their state.
// Every message to the instrument leaves through sendRaw or sendBlock, from any thread; the
// output side is guarded by one lock so that a send never meets a list being rebuilt.
class MidiPortHolder final
{
public:
    explicit MidiPortHolder (MidiDeviceBackend& backend);
    ~MidiPortHolder();

    // One complete message (short, or System Exclusive from F0 to F7), sent now.
    void sendRaw (const void* bytes, int size);
    // F0 07 46 03, the device id, the body (command first) and F7 as one message; a body that
    // is not 7-bit is refused.
    void sendSysexMessage (const juce::MemoryBlock& body);
    // A block of messages, the first due now; dropped when no output is open.
    void sendBlock (const juce::MidiBuffer& block);

    void closeDevice (bool input, int index);
    void updateDeviceList (bool input);

    // Refreshes the names of one direction, then opens entry index of its list and selects it;
    // on any failure the port stays closed with index -1. The input's messages go to callback.
    void openPort (bool input, int index, juce::MidiInputCallback* callback);

    // The list refresh and the opening as one step, so that no send meets the list between them.
    void refreshAndOpen (bool input, int index, juce::MidiInputCallback* callback);

    juce::StringArray currentDeviceNames (bool input);

    int outputIndex = -1;
    int inputIndex = -1;
    juce::ReferenceCountedArray<MidiDeviceListEntry> inputDevices;
    juce::ReferenceCountedArray<MidiDeviceListEntry> outputDevices;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    std::atomic<bool> inputOpen{ false };
    std::atomic<bool> outputOpen{ false };
    uint8_t sysexDeviceId = 0;

private:
    void openInputEntry (int index, juce::MidiInputCallback* callback);
    void openOutputEntry (int index);

    MidiDeviceBackend& backend;
    juce::CriticalSection outputLock;
    juce::CriticalSection inputListLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiPortHolder)
};
