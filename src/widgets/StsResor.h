#pragma once

#include <juce_graphics/juce_graphics.h>

// Holds the knob, LED and slider film strips that the widget kit draws from.
class StsResor final
{
public:
    StsResor() = default;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsResor)
};
