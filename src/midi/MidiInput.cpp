// What arrives on the open MIDI input, on the input's own thread: notes, controllers, program
// changes and pitch bend update the model and the event queues; System Exclusive messages
// are gathered and handed to the dispatcher. Nothing here waits for the message thread.

#include "MidiCntrState.h"

namespace
{
    constexpr int bankSelectMsb = 0;
    constexpr int bankSelectLsbController = 32;
    constexpr int modWheel = 1;
    constexpr int allNotesOff = 123;
    constexpr int noteCount = 128;
} // namespace

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    // While muted, a message is dropped before it touches any table, queue or the gather buffer.
    if (inputMuteFlag)
        return;

    const auto* raw = message.getRawData();
    const int size = message.getRawDataSize();
    if (raw == nullptr || size <= 0)
        return;

    const int status = raw[0];
    if (status == 0xF0)
    {
        gatherSysex (raw, size, true);
        return;
    }

    // Status 0x93 splits into type 0x90 and channel 3. For 0xF0 and above the low nibble is no
    // channel, and the default branch leaves it unused.
    const int type = status & 0xF0;
    const int channel = status & 0x0F;
    // A data byte the message lacks counts as 0; the mask keeps both within 0-127.
    const int data1 = size > 1 ? raw[1] & 0x7F : 0;
    const int data2 = size > 2 ? raw[2] & 0x7F : 0;

    switch (type)
    {
        case 0x80:
        case 0x90: handleNote (message); return;

        case 0xB0:
            if (data1 == allNotesOff)
                handleNote (message);
            else if (data1 == bankSelectLsbController)
                bankSelectLsb.set (channel, data2);
            else if (data1 != bankSelectMsb)
            {
                storeControllerValue (channel, data1, data2);
                // Posted even when the value is unchanged, whereas the row event inside
                // storeControllerValue is posted only on a change.
                if (data1 == modWheel)
                    postMidiEvent (MidiEventWord::make (0xB0, channel, modWheel, data2));
            }
            return;

        case 0xC0: handleProgramChange (channel, data1); return;

        // The 14-bit bend fills the low bits of the word: data2 64 and data1 0 give 64 x 128 + 0 =
        // 8192, the centre.
        case 0xE0: postMidiEvent (MidiEventWord::make (0xE0, channel, 0, 0) | (uint32_t) (data2 * 128 + data1)); return;

        default:
            // Pressure, system common and real-time messages, and the pieces of an unfinished
            // System Exclusive message.
            gatherSysex (raw, size, false);
            return;
    }
}

void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double)
{
    // The bytes passed in are not used; only what flush hands back is dispatched.
    std::optional<std::vector<uint8_t>> gathered;
    {
        const juce::SpinLock::ScopedLockType sl (gatherLock);
        gathered = sysexGather.flush();
    }
    if (gathered)
        dispatchSysex (*gathered);
}

void MidiCntrState::gatherSysex (const juce::uint8* bytes, int size, bool starts)
{
    // Stays empty until the gather buffer returns a message to dispatch. Dispatching happens after
    // the lock is released, because a juce::SpinLock is not re-entrant and other threads would
    // spin for as long as it took.
    std::optional<std::vector<uint8_t>> complete;
    {
        const juce::SpinLock::ScopedLockType sl (gatherLock);
        complete = starts ? sysexGather.start (bytes, (size_t) size) : sysexGather.append (bytes, (size_t) size);
    }
    if (complete)
        dispatchSysex (*complete);
}

void MidiCntrState::storeControllerValue (int channel, int controller, int value)
{
    if (!juce::isPositiveAndBelow (channel, ControlMap::channelCount) ||
        !juce::isPositiveAndBelow (controller, ControlMap::controllersPerChannel))
        return;

    const int row = ControlMap::controllerRow (channel, controller);
    if (controlMap.value (row) == value)
        return;
    controlMap.setValue (row, value);
    postRowEvent (row, value);
}

void MidiCntrState::handleNote (const juce::MidiMessage& message)
{
    // JUCE counts channels from 1, the event words and tables here from 0.
    const int channel = message.getChannel() - 1;

    if (message.isControllerOfType (allNotesOff))
    {
        // Clears the notes of all channels, whichever channel sent it, and posts no event.
        resetNoteTable();
        return;
    }

    const int note = message.getNoteNumber() & 0x7F;
    // JUCE's isNoteOn() is false for a note on with velocity 0 and isNoteOff() is true for it, so
    // such a message releases the note below.
    if (message.isNoteOn())
    {
        {
            // The inner block ends the lock before the event is posted, so the queue is never
            // entered with listenerLock held. The table is indexed by note alone: channels share
            // an entry.
            const juce::ScopedLock sl (listenerLock);
            noteTable.set (note, 1);
        }
        postMidiEvent (MidiEventWord::make (0x90, channel, note, message.getVelocity()));
    }
    else if (message.isNoteOff())
    {
        {
            const juce::ScopedLock sl (listenerLock);
            noteTable.set (note, 0);
        }
        postMidiEvent (MidiEventWord::make (0x80, channel, note, 0));
    }
}

void MidiCntrState::resetNoteTable()
{
    const juce::ScopedLock sl (listenerLock);
    for (int note = 0; note < noteCount; ++note)
        noteTable.set (note, 0);
}

bool MidiCntrState::isNoteHeld (int note) const
{
    const juce::ScopedLock sl (listenerLock);
    return noteTable.get (note) != 0;
}

// The program is bank select LSB x 128 + the program change number; bank select MSB plays no
// part. The instrument changed the program itself, so nothing is sent back.
void MidiCntrState::handleProgramChange (int channel, int programNumber)
{
    // Stored even if the program turns out unchanged. With bank select LSB 2 and program change 5,
    // the program is 2 x 128 + 5 = 261.
    programChangeNumber.set (channel, programNumber);
    const int program = bankSelectLsb.get (channel) * 128 + programNumber;
    if (program == currentProgram.get (channel))
        return;
    currentProgram.set (channel, program);

    const int row = ControlMap::stripRow (channel, StripPosition::program);
    // Read before the selection, which writes the program's strip values to the control map;
    // afterwards the old value could no longer be compared.
    const int previous = controlMap.value (row);
    selectChannelProgram (program, controlMap.channel (row));
    // Posted after the selection, so whoever takes the event finds the new program's data in
    // place.
    if (previous != program)
        postRowEvent (row, program);
}

juce::String MidiCntrState::getDeviceName() const
{
    // The copy is made under the lock, so the caller's string stays valid when the input thread
    // replaces the name.
    const juce::SpinLock::ScopedLockType sl (deviceNameLock);
    return deviceName;
}

void MidiCntrState::setDeviceName (const juce::String& name)
{
    const juce::SpinLock::ScopedLockType sl (deviceNameLock);
    deviceName = name;
}
