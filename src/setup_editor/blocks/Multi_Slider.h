#pragma once

#include "AssignBlock.h"

// How one continuous controller (a wheel, slider, knob, the CC pedal or pressure) acts in a
// zone: mode, destination, scale, offset, curve, entry position and exit value.
class Multi_Slider final : public ModeBlock
{
public:
    Multi_Slider (EngineServices* device, const juce::String& title, int controllerIndex);

    // The user chose a mode in the Mode field.
    void setMode (int newMode) { ModeBlock::setMode (newMode, true); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Slider)
};
