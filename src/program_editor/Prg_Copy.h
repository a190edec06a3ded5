#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"

class MidiCntrState;

// The layer copy panel: a layer of a stored program copied into the edited program. It only tells the main editor, by a
// change message, that it is done.
class Prg_Copy final : public juce::Component,
                       public stsbutListener,
                       public juce::ChangeBroadcaster
{
public:
    explicit Prg_Copy (MidiCntrState* device);

    void paint (juce::Graphics&) override;
    void resized() override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    MidiCntrState* device;
    bool shown = false;
    int channel = 0;
    int destination = 0;
    juce::Rectangle<int> homeRectangle;
    juce::Array<ControlEvent::Word> events;
    StsBut closeButton{ "CLOSE", StsButId::close, false, 20, 12.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Prg_Copy)
};
