#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The program of one MIDI channel, prepared for editing and display.
class ObjProgramEditClass final : public juce::Component,
                                  public juce::ChangeBroadcaster
{
public:
    ObjProgramEditClass() = default;

    // Takes a copy of a program's bytes.
    void setProgramData (const juce::MemoryBlock& data);

    juce::MemoryBlock getProgramData() const;

    int lastReply = 0;
    juce::MemoryBlock replyData;

    // Held for every write of the buffer and for reads that depend on several of its fields:
    // the MIDI input thread fills the buffer while screens read it.
    juce::CriticalSection lock;

private:
    juce::MemoryBlock programData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjProgramEditClass)
};
