#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../events/ControlEvent.h"

class MidiCntrState;

// The FX page of both program editors: the channel's three FX chains.
class ProgComm_FXCont final : public juce::Component,
                              public juce::ChangeBroadcaster
{
public:
    explicit ProgComm_FXCont (MidiCntrState* d)
        : device (d)
    {
    }

    // Shows the channel's current FX chains.
    void refresh (int ch)
    {
        channel = ch;
        repaint();
    }

    MidiCntrState* device;
    int channel = 0;
    juce::Array<ControlEvent::Word> events;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_FXCont)
};
