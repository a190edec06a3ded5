/*
 * Lists the MIDI devices, opens and closes their ports and sends messages to the selected output.
 * sendSysexMessage frames a body and passes it to sendRaw, which wraps the bytes in a block for
 * sendBlock, which hands them to the open port under outputLock. An index is a place in the list
 * as updateDeviceList last built it, so the list has to be refreshed before a port is opened by
 * index, as refreshAndOpen does. Opening sets a direction's index and open flag only on success.
 */
#include "MidiPortHolder.h"

#include "../format/InstrumentSysex.h"

namespace
{
    // Blocks are stamped in milliseconds: sample position p is due p ms after now.
    constexpr double blockRate = 1000.0;

    juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
    {
        juce::StringArray names;
        for (const auto& d : devices)
            names.add (d.name);
        return names;
    }
} // namespace

MidiPortHolder::MidiPortHolder (MidiDeviceBackend& b)
    : backend (b)
{
}

MidiPortHolder::~MidiPortHolder()
{
    // Stop the input before anything else goes, so that no callback runs during teardown.
    closeDevice (true, inputIndex);
    const juce::ScopedLock sl (outputLock);
    outputOpen = false;
    inputDevices.clear();
    outputDevices.clear();
}

void MidiPortHolder::sendRaw (const void* bytes, int size)
{
    // The look at outputOpen here is taken without the lock and only saves building a block;
    // sendBlock decides again under it.
    if (bytes == nullptr || size <= 0 || !outputOpen)
        return;

    juce::MidiBuffer block;
    block.addEvent (juce::MidiMessage (bytes, size), 0);
    sendBlock (block);
}

void MidiPortHolder::sendSysexMessage (const juce::MemoryBlock& body)
{
    const auto* bytes = static_cast<const uint8_t*> (body.getData());
    const auto message =
        InstrumentSysex::frameBody (InstrumentSysex::Bytes (bytes, bytes + body.getSize()), sysexDeviceId);
    if (message)
        sendRaw (message->data(), (int) message->size());
}

void MidiPortHolder::sendBlock (const juce::MidiBuffer& block)
{
    const juce::ScopedLock sl (outputLock);
    if (!outputOpen)
        return;

    // The array gives null for an index outside it, so an outputIndex of -1 ends here without a
    // range check.
    if (auto* entry = outputDevices[outputIndex].get(); entry != nullptr && entry->openOutput != nullptr)
        entry->openOutput->sendBlockOfMessages (block, juce::Time::getMillisecondCounter(), blockRate);
}

void MidiPortHolder::closeDevice (bool input, int index)
{
    if (input)
    {
        auto* entry = inputDevices[index].get();
        if (entry == nullptr || entry->openInput == nullptr)
            return;
        entry->openInput->stop();
        entry->openInput = nullptr;
        inputOpen = false;
        return;
    }

    // The lock keeps the port from being destroyed while sendBlock uses it on another thread.
    const juce::ScopedLock sl (outputLock);
    auto* entry = outputDevices[index].get();
    if (entry == nullptr || entry->openOutput == nullptr)
        return;
    entry->openOutput = nullptr;
    outputOpen = false;
}

juce::StringArray MidiPortHolder::currentDeviceNames (bool input)
{
    return namesOf (input ? backend.availableInputs() : backend.availableOutputs());
}

void MidiPortHolder::updateDeviceList (bool input)
{
    const juce::ScopedLock sl (input ? inputListLock : outputLock);
    const auto available = input ? backend.availableInputs() : backend.availableOutputs();
    auto& list = input ? inputDevices : outputDevices;

    const auto sameDevice = [] (const MidiDeviceListEntry* e, const juce::MidiDeviceInfo& d)
    { return e->deviceInfo.name == d.name && e->deviceInfo.identifier == d.identifier; };

    // Devices are compared place by place, so a mere change of order, [A, B] to [B, A], also
    // rebuilds the list; both entries are then reused.
    bool unchanged = available.size() == list.size();
    for (int i = 0; unchanged && i < available.size(); ++i)
        unchanged = sameDevice (list[i].get(), available[i]);
    if (unchanged)
        return;

    juce::ReferenceCountedArray<MidiDeviceListEntry> rebuilt;
    for (const auto& device : available)
    {
        MidiDeviceListEntry::Ptr taken;
        for (auto* old : list)
            if (sameDevice (old, device))
            {
                // The entry itself is carried over, not a copy, so a port open on it stays open
                // through the rebuild.
                taken = old;
                break;
            }
        rebuilt.add (taken != nullptr ? taken : MidiDeviceListEntry::Ptr (new MidiDeviceListEntry (device)));
    }

    // Entries also held by rebuilt survive this; one that nobody else holds is deleted, and its
    // destructor closes its port.
    while (!list.isEmpty())
        list.remove (list.size() - 1);
    list = rebuilt;
}

void MidiPortHolder::refreshAndOpen (bool input, int index, juce::MidiInputCallback* callback)
{
    // CriticalSection is re-entrant, so the calls below can take the same lock again on this
    // thread.
    const juce::ScopedLock sl (input ? inputListLock : outputLock);
    updateDeviceList (input);
    openPort (input, index, callback);
}

void MidiPortHolder::openPort (bool input, int index, juce::MidiInputCallback* callback)
{
    if (input)
        openInputEntry (index, callback);
    else
        openOutputEntry (index);
}

void MidiPortHolder::openInputEntry (int index, juce::MidiInputCallback* callback)
{
    // The selection is cleared first, so that each early return below leaves the input closed with
    // index -1.
    inputIndex = -1;
    inputOpen = false;
    inputNames = currentDeviceNames (true);

    auto* entry = inputDevices[index].get();
    if (entry == nullptr)
        return;

    if (entry->openInput != nullptr)
        entry->openInput->stop();
    // An entry without an identifier counts as a failed opening, and the backend is not asked.
    entry->openInput =
        entry->deviceInfo.identifier.isEmpty() ? nullptr : backend.openInput (entry->deviceInfo.identifier, callback);
    if (entry->openInput == nullptr)
        return;

    // Set before start(), so that a callback arriving at once already finds the input marked open.
    inputOpen = true;
    entry->openInput->start();
    inputIndex = index;
}

void MidiPortHolder::openOutputEntry (int index)
{
    const juce::ScopedLock sl (outputLock);
    outputNames = currentDeviceNames (false);
    outputIndex = -1;
    outputOpen = false;

    auto* entry = outputDevices[index].get();
    if (entry == nullptr)
        return;

    entry->openOutput =
        entry->deviceInfo.identifier.isEmpty() ? nullptr : backend.openOutput (entry->deviceInfo.identifier);
    if (entry->openOutput == nullptr)
        return;

    // The port is fully set up before outputOpen turns true, because sendRaw reads that flag
    // without the lock.
    entry->openOutput->startBackgroundThread();
    outputOpen = true;
    outputIndex = index;
}
