#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The setup that the setup editor shows and changes.
class ObjMultiClass final : public juce::Component,
                            public juce::ChangeBroadcaster
{
public:
    ObjMultiClass() = default;

    void setSetupData (const juce::MemoryBlock& data);
    juce::MemoryBlock getSetupData() const;

    int lastReply = 0;
    juce::CriticalSection lock;

private:
    juce::MemoryBlock setupData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMultiClass)
};
