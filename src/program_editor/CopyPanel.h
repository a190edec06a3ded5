#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"

class MidiCntrState;

// What the layer and zone copy panels share towards the main editor: the destination they copy
// into, and their CLOSE, which only tells the editor by a change message that they are done.
class CopyPanel : public juce::Component,
                  public stsbutListener,
                  public juce::ChangeBroadcaster
{
public:
    CopyPanel (MidiCntrState* device, const juce::String& title);

    void paint (juce::Graphics&) override;
    void resized() override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    MidiCntrState* device;
    const juce::String title;
    bool shown = false;
    int channel = 0;
    int destination = 0;
    juce::Rectangle<int> homeRectangle;
    juce::Array<ControlEvent::Word> events;
    StsBut closeButton{ "CLOSE", StsButId::close, false, 20, 12.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CopyPanel)
};
