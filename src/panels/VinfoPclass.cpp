#include "VinfoPclass.h"

#include "../widgets/ScreenPlaceholder.h"

VinfoPclass::VinfoPclass (MidiCntrState* d, int ch)
    : device (d)
    , channel (ch)
{
}

void VinfoPclass::paint (juce::Graphics& g)
{
    paintScreenPlaceholder (g, getLocalBounds(), "Virtual Parameter Table", "Channel " + juce::String (channel + 1));
}
