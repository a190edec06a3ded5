#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "BankButtons.h"
#include "SelectorCodes.h"

class MidiCntrState;

// The setup selector: the setup grid with its bank buttons and the display of the chosen
// setup. Every word its grid queues goes to its listeners unchanged.
class StpSelClass final : public juce::Component,
                          public juce::ChangeListener,
                          public stsbutListener
{
public:
    static constexpr int userBank = BankButtons::userBank;

    explicit StpSelClass (MidiCntrState* device);
    ~StpSelClass() override;

    void addListener (StpSelListener* listener) { listeners.add (listener); }
    void removeListener (StpSelListener* listener) { listeners.remove (listener); }

    // Visible, with its 950 x 660 content block centred in the width.
    void showAt (int x, int y, int width, int height);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    MidiCntrState* device;
    StsGrid grid;
    LCD_Comp display{ -1, 212, 103 };
    BankButtons bankButtons;
    int listMode = 4;
    int listArg = 0;
    bool shown = false;
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> contentBlock{ 0, 0, 950, 660 };

private:
    ControlListenerList<StpSelListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StpSelClass)
};
