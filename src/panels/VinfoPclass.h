#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/MarvolenCont.h"

class MidiCntrState;

// The virtual parameter table viewer of a channel's program. It reports close, value entry
// and write requests as words on its event list.
class VinfoPclass final : public juce::Component,
                          public juce::ChangeBroadcaster
{
public:
    VinfoPclass (MidiCntrState* device, int channel);

    void paint (juce::Graphics&) override;

    MidiCntrState* device;
    int channel;
    juce::Rectangle<int> homeRectangle;
    juce::Array<ControlEvent::Word> events;
    MarvolenCont* heldControl = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VinfoPclass)
};
