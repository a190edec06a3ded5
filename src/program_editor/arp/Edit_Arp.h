#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The arpeggiator page that a program or setup editor opens over itself; closing the editor
// deletes it.
class Edit_Arp final : public juce::Component
{
public:
    Edit_Arp() = default;

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff191919)); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Edit_Arp)
};
