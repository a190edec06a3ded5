#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The drawbar panel of the organ-mode program editor, bound to its channel's controller rows.
class B3drawers final : public juce::Component
{
public:
    B3drawers() = default;

    // Shows a row's new value on the drawbars bound to it.
    void parameterChanged (int row, int value)
    {
        lastRow = row;
        lastValue = value;
    }

    int channel = 0;
    int lastRow = -1, lastValue = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (B3drawers)
};
