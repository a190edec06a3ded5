#pragma once

#include "AssignBlock.h"

// How one on/off controller (a panel, arpeggiator or pedal switch) acts in a zone: nothing, a
// MIDI controller with its values, or a chord of up to eight keys.
class Multi_Switch final : public ModeBlock
{
public:
    Multi_Switch (EngineServices* device, const juce::String& title, int controllerIndex);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Switch)
};
