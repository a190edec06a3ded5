#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/SkinPicture.h"

// A decorative image strip of the keyboard: mode 1 is the grip band along its top, tiled at
// two sizes; mode 2 the left panel under a squeezed band of texture. Other modes draw nothing.
class i_Image final : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    explicit i_Image (int mode);

    void paint (juce::Graphics&) override;
    void resized() override {}

    SkinPicture imageA;
    int mode;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Image)
};
