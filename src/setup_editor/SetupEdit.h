#pragma once

#include "../program_editor/arp/Edit_Arp.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/MarvolenCont.h"
#include "../widgets/StsBut.h"

class MidiCntrState;

// The setup editor: the zones of the setup edit buffer. It reports close, value entry, write
// and zone copy requests as words on its event list.
class SetupEdit final : public juce::Component,
                        public stsbutListener,
                        public juce::ChangeBroadcaster
{
public:
    static constexpr int blockWidth = 950;
    static constexpr int blockHeight = 516;

    explicit SetupEdit (MidiCntrState* device);

    // Shows the setup (blank below 1) in a 950 x 516 block centred in the width.
    void loadSetup (int setupNumber, int x, int y, int width, int height);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void stsbutClicked (StsBut* source, int buttonId) override;

    MidiCntrState* device;
    bool isOpen = false;
    int setupNumber = 0;
    int currentZone = 0;
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> contentBlock{ 0, 0, blockWidth, blockHeight };
    juce::Array<ControlEvent::Word> events;
    MarvolenCont* heldControl = nullptr;
    std::unique_ptr<Edit_Arp> arpPage;
    juce::OwnedArray<StsBut> commandButtons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupEdit)
};
