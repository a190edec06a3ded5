#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <juce_events/juce_events.h>

#include "ObjProgramEditClass.h"

// What a screen sees of the sixteen program edit buffers (channels 0-15): copies of their bytes,
// the changes it makes to them, and each buffer's change message. The MIDI input thread refills
// a buffer while a screen reads it, so every read and write here holds the buffer's lock; a
// channel outside 0-15 reads empty and takes no edit.
class ProgramBuffers
{
public:
    static constexpr int channelCount = 16;
    using Announcements = std::array<uint32_t, ObjProgramEditClass::announcedCodes>;

    virtual ~ProgramBuffers() = default;

    virtual juce::MemoryBlock programData (int channel) const = 0;
    virtual juce::MemoryBlock layerData (int channel, int layer) const = 0;
    // The last arpeggiator record the instrument stored in the channel's buffer.
    virtual juce::MemoryBlock storedRecord (int channel) const = 0;
    // How often each change code has been announced: a listener that compares these with the
    // counts it saw last misses no code, though change messages coalesce.
    virtual Announcements announcements (int channel) const = 0;
    // Calls read with the channel's buffer under its lock, for reads of several of its fields
    // (the parameter lists with the table they come from); false, with nothing called, for no
    // buffer.
    virtual bool read (int channel, const std::function<void (const ObjProgramEditClass&)>& read) const = 0;

    // The program bytes changed in place (layers are not refilled), without a change message.
    virtual void editProgram (int channel, const std::function<void (juce::MemoryBlock&)>& edit) = 0;
    // One layer's bytes changed in place, without a change message: the editor keeps the layer
    // in step with what it sent.
    virtual void editLayer (int channel, int layer, const std::function<void (juce::MemoryBlock&)>& edit) = 0;
    // One layer's bytes replaced, with the change message that says which layer changed.
    virtual void replaceLayer (int channel, int layer, const juce::MemoryBlock& bytes) = 0;
    // A row of the program's parameter table set to what was sent (its controller, or else its
    // value), in the bytes and in the list the table viewer shows; false, with nothing changed,
    // for a program without a table.
    virtual bool writeTableEntry (int channel, int row, bool controller, int value) = 0;

    virtual void addListener (int channel, juce::ChangeListener* listener) = 0;
    virtual void removeListener (int channel, juce::ChangeListener* listener) = 0;
    // The channel whose buffer sent a change message; -1 for any other broadcaster.
    virtual int channelOf (const juce::ChangeBroadcaster* source) const = 0;
};
